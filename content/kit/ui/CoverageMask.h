#pragma once

#include <vector>

namespace content::kit {

// A grey picture of how much of each pixel a shape covers (0..1), rows bottom-up: a rasterised
// glyph or the result of growing or filling one.
class CoverageMask {
 public:
  CoverageMask() = default;
  CoverageMask(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  // 0 outside the mask.
  float At(int x, int y) const;
  void Set(int x, int y, float value);

  // Every pixel within `radius` of a covered one, as a round pen would draw its outline.
  CoverageMask Grown(float radius) const;
  // The pixels that the outside cannot reach through uncovered pixels: the holes an outline
  // encloses, with the outline itself.
  CoverageMask Filled() const;
  // Each pixel the larger of the two masks (the other placed at `dx`, `dy`).
  void Merge(const CoverageMask& other, int dx, int dy);
  // The centre of the covered pixels of the topmost covered row.
  float TopX() const;
  int TopY() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<float> values_;
};

}  // namespace content::kit
