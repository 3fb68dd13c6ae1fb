#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace content::kit {

// Places rectangles in one texture in shelves, tallest first, with a gap between them so that
// filtering never reads a neighbour.
class AtlasPacker {
 public:
  struct Placed {
    int x = 0;
    int y = 0;
  };
  // Positions in the order of `sizes`, and the atlas's size (width `width`, height what the
  // shelves need). A rectangle wider than the atlas widens it.
  static std::vector<Placed> Pack(const std::vector<engine::Vector2Int>& sizes, int width, int padding,
                                  engine::Vector2Int& atlasSize);
};

}  // namespace content::kit
