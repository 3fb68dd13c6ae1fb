/*
 * Composites shapes and masks on a canvas and turns it into 8-bit pixels. Colours are stored
 * multiplied by their alpha, which lets Over and Scale blend by plain arithmetic; At and ToPixels
 * divide the alpha out again. Later fills lie over earlier ones, and an erasure affects just what
 * is already there. ToPixels leaves the canvas unchanged, so drawing may go on after it.
 */
#include "content/kit/ui/ShapePainter.h"

#include <cstdint>

namespace content::kit {

using engine::Color;

// Sizes below 1 become 1, so the canvas has at least one pixel. The buffer is sized from the
// clamped members, so both must be declared before it in the class.
ShapePainter::ShapePainter(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      premultiplied_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color(0, 0, 0, 0)) {}

float ShapePainter::SoftCoverage(float distance, float sigma) {
  if (sigma <= 0.0f) return EdgeCoverage(distance);
  // A straight edge blurred by a Gaussian: 0.5 on the outline, and about 0.16 one sigma outside
  // it. A sigma of 0 would divide by zero, hence the hard edge above.
  return 0.5f * std::erfc(distance / (sigma * 1.41421356f));
}

// `color` comes in with its alpha not multiplied in. There is no bounds check, so callers must
// clip first. Opaque white at coverage 0.5 on an empty pixel gives alpha 0.5, and a second time
// 0.5 + 0.5 * 0.5 = 0.75.
void ShapePainter::Over(int x, int y, Color color, float coverage) {
  Color& d = premultiplied_[static_cast<std::size_t>(y) * width_ + x];
  float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
  d.r = color.r * a + d.r * (1.0f - a);
  d.g = color.g * a + d.g * (1.0f - a);
  d.b = color.b * a + d.b * (1.0f - a);
  d.a = a + d.a * (1.0f - a);
}

void ShapePainter::Scale(int x, int y, float factor) {
  Color& d = premultiplied_[static_cast<std::size_t>(y) * width_ + x];
  d = d * std::clamp(factor, 0.0f, 1.0f);
}

void ShapePainter::FillMask(const CoverageMask& mask, int x0, int y0, Color color) {
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      int tx = x0 + x, ty = y0 + y;
      // A mask may hang over the canvas edge, or start at a negative offset; the part outside is
      // skipped.
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      float c = mask.At(x, y);
      if (c > 0.0f) Over(tx, ty, color, c);
    }
  }
}

void ShapePainter::EraseMask(const CoverageMask& mask, int x0, int y0) {
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      int tx = x0 + x, ty = y0 + y;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      float c = mask.At(x, y);
      // Full coverage gives factor 0 and clears the pixel; half coverage halves what is there.
      if (c > 0.0f) Scale(tx, ty, 1.0f - c);
    }
  }
}

Color ShapePainter::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0, 0, 0, 0);
  Color c = premultiplied_[static_cast<std::size_t>(y) * width_ + x];
  if (c.a <= 0.0f) return Color(0, 0, 0, 0);
  return {c.r / c.a, c.g / c.a, c.b / c.a, c.a};
}

std::vector<engine::Color32> ShapePainter::ToPixels() const {
  const std::size_t n = premultiplied_.size();
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  std::vector<engine::Color32> out(n);
  std::vector<char> covered(n, 0);
  Color sum(0, 0, 0, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const Color& c = premultiplied_[i];
    // The limit is about half a step of 8-bit alpha: fainter pixels would round to alpha 0, so
    // they count as uncovered and get a borrowed colour.
    if (c.a > 1.0f / 512.0f) {
      out[i] = engine::Color32(byte(c.r / c.a), byte(c.g / c.a), byte(c.b / c.a), byte(c.a));
      covered[i] = 1;
      // The sum is of premultiplied colours, so faint pixels weigh little in the average.
      sum = sum + c;
    }
  }
  // Uncovered pixels next to covered ones take their colour (what bilinear filtering reads);
  // the others the picture's average colour (what smaller mipmaps blend in).
  const engine::Color32 average =
      sum.a > 0.0f ? engine::Color32(byte(sum.r / sum.a), byte(sum.g / sum.a), byte(sum.b / sum.a), 0)
                   : engine::Color32(255, 255, 255, 0);
  // Two passes, along rows and then along columns, reach the diagonal neighbours too.
  std::vector<char> reached = covered;
  auto spread = [&](std::size_t i, std::size_t a, bool hasA, std::size_t b, bool hasB, const std::vector<char>& from) {
    int r = 0, g = 0, bl = 0, count = 0;
    for (auto [j, has] : {std::pair{a, hasA}, std::pair{b, hasB}}) {
      // `has` must be tested first: at the picture's edge the neighbour's index may be out of
      // range.
      if (!has || !from[j]) continue;
      r += out[j].r;
      g += out[j].g;
      bl += out[j].b;
      ++count;
    }
    if (count == 0) return false;
    out[i] = engine::Color32(static_cast<std::uint8_t>(r / count), static_cast<std::uint8_t>(g / count),
                             static_cast<std::uint8_t>(bl / count), 0);
    return true;
  };
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      std::size_t i = static_cast<std::size_t>(y) * width_ + x;
      // Tests against `covered`, not `reached`; otherwise a colour just written would be passed on
      // along the whole row.
      if (!covered[i]) reached[i] = spread(i, i - 1, x > 0, i + 1, x + 1 < width_, covered);
    }
  }
  // A snapshot for the same reason: the column pass reads what the row pass reached, not its own
  // results. A lone pixel at (5, 5) colours (4, 5) first, and from there (4, 4).
  std::vector<char> rows = reached;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      std::size_t i = static_cast<std::size_t>(y) * width_ + x;
      if (rows[i]) continue;
      if (!spread(i, i - width_, y > 0, i + width_, y + 1 < height_, rows)) out[i] = average;
    }
  }
  return out;
}

}  // namespace content::kit
