/*
 * Lays rectangles out in rows by sorting indices, not the rectangles, so each position lands in
 * its input's slot while the first and tallest of a row fixes its height.
 */
#include "content/kit/ui/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace content::kit {

std::vector<AtlasPacker::Placed> AtlasPacker::Pack(const std::vector<engine::Vector2Int>& sizes, int width, int padding,
                                                   engine::Vector2Int& atlasSize) {
  for (const auto& s : sizes) width = std::max(width, s.x + 2 * padding);
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a].y > sizes[b].y; });
  std::vector<Placed> placed(sizes.size());
  int x = padding, y = padding, shelf = 0;
  for (std::size_t i : order) {
    const auto& s = sizes[i];
    // With width 100 and padding 2, a 60-wide rectangle moves x from 2 to 64; a second would need
    // 126, so it starts a new shelf.
    if (x + s.x + padding > width) {
      y += shelf + padding;
      x = padding;
      shelf = 0;
    }
    placed[i] = {x, y};
    x += s.x + padding;
    shelf = std::max(shelf, s.y);
  }
  // Non-power-of-two sizes are fine for the GL backend; whole groups of four rows keep rows
  // aligned for uploads.
  int height = (y + shelf + padding + 3) / 4 * 4;
  atlasSize = {width, height};
  return placed;
}

}  // namespace content::kit
