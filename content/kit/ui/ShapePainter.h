#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/kit/ui/CoverageMask.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"

namespace content::kit {

// A small picture drawn from shapes given as signed distances (see Sdf), their edges
// anti-aliased by their coverage of each pixel. Coordinates are pixels from the bottom-left
// corner; pixel (x, y) has its centre at (x + 0.5, y + 0.5).
class ShapePainter {
 public:
  ShapePainter(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // `color` over the picture inside the shape.
  template <class Shape>
  void Fill(Shape&& shape, engine::Color color) {
    Blend([&](engine::Vector2 p) { return EdgeCoverage(shape(p)); }, [&](engine::Vector2) { return color; });
  }
  // A colour per point (gradients) inside the shape.
  template <class Shape, class Shade>
  void FillShaded(Shape&& shape, Shade&& colorAt) {
    Blend([&](engine::Vector2 p) { return EdgeCoverage(shape(p)); }, colorAt);
  }
  // The shape as if blurred by a Gaussian of `sigma` pixels: soft shadows and glows.
  template <class Shape>
  void FillSoft(Shape&& shape, float sigma, engine::Color color) {
    Blend([&](engine::Vector2 p) { return SoftCoverage(shape(p), sigma); }, [&](engine::Vector2) { return color; });
  }
  // Clears the picture inside the shape (cut-outs).
  template <class Shape>
  void Erase(Shape&& shape) {
    EraseWhere([&](engine::Vector2 p) { return EdgeCoverage(shape(p)); });
  }
  // A mask with its bottom-left corner at pixel (x, y).
  void FillMask(const CoverageMask& mask, int x, int y, engine::Color color);
  void EraseMask(const CoverageMask& mask, int x, int y);

  engine::Color At(int x, int y) const;  // straight alpha
  // Straight-alpha pixels, rows bottom-up. Uncovered pixels take the colour of covered ones
  // nearby, so that filtering at the edges does not pull in black.
  std::vector<engine::Color32> ToPixels() const;

  static float EdgeCoverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }
  static float SoftCoverage(float distance, float sigma);

 private:
  template <class Coverage, class Shade>
  void Blend(Coverage&& coverage, Shade&& colorAt) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        engine::Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        float c = coverage(p);
        if (c <= 0.0f) continue;
        Over(x, y, colorAt(p), c);
      }
    }
  }
  template <class Coverage>
  void EraseWhere(Coverage&& coverage) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        float c = coverage({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        if (c > 0.0f) Scale(x, y, 1.0f - c);
      }
    }
  }
  void Over(int x, int y, engine::Color color, float coverage);
  void Scale(int x, int y, float factor);

  int width_;
  int height_;
  std::vector<engine::Color> premultiplied_;
};

}  // namespace content::kit
