/*
 * Holds a shape as a grid of coverage values and derives thicker, filled and combined shapes from
 * it. At and Set tolerate coordinates outside the grid, while the loops that index the values
 * directly keep their own bounds. Grown and Filled return new masks and leave the source as it
 * was; Merge changes its own mask. Filling and finding the top both count a pixel as covered from
 * 0.5 up.
 */
#include "content/kit/ui/CoverageMask.h"

#include <algorithm>
#include <cmath>

namespace content::kit {

CoverageMask::CoverageMask(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      values_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0.0f) {}

float CoverageMask::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.0f;
  return values_[static_cast<std::size_t>(y) * width_ + x];
}

void CoverageMask::Set(int x, int y, float value) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  values_[static_cast<std::size_t>(y) * width_ + x] = value;
}

CoverageMask CoverageMask::Grown(float radius) const {
  // The result is r pixels larger on each side, so source pixel (x, y) lies at (x + r, y + r) in
  // it. Radius 2 gives r = 3, and a 10 x 10 mask becomes 16 x 16.
  int r = static_cast<int>(std::ceil(radius)) + 1;
  CoverageMask out(width_ + 2 * r, height_ + 2 * r);
  // The pen's own edge is anti-aliased: a source pixel reaches a pixel at distance d with
  // its coverage scaled by how much of the pixel lies inside the pen.
  std::vector<std::pair<int, int>> offsets;
  std::vector<float> weights;
  for (int j = -r; j <= r; ++j) {
    for (int i = -r; i <= r; ++i) {
      // For radius 2, a distance of 1 weighs 1, a distance of 2 weighs 0.5 and a distance of 3
      // nothing.
      float w = std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(i * i + j * j)), 0.0f, 1.0f);
      if (w > 0.0f) {
        offsets.emplace_back(i, j);
        weights.push_back(w);
      }
    }
  }
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      float c = At(x, y);
      if (c <= 0.0f) continue;
      for (std::size_t k = 0; k < offsets.size(); ++k) {
        int ox = x + r + offsets[k].first, oy = y + r + offsets[k].second;
        float& v = out.values_[static_cast<std::size_t>(oy) * out.width_ + ox];
        v = std::max(v, c * weights[k]);
      }
    }
  }
  return out;
}

CoverageMask CoverageMask::Filled() const {
  // Flood the outside from the border through pixels that are mostly uncovered.
  std::vector<char> outside(values_.size(), 0);
  std::vector<int> stack;
  auto push = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::size_t i = static_cast<std::size_t>(y) * width_ + x;
    if (outside[i] || values_[i] >= 0.5f) return;
    // Marking on push puts each pixel on the stack at most once, so the fill ends.
    outside[i] = 1;
    stack.push_back(static_cast<int>(i));
  };
  for (int x = 0; x < width_; ++x) {
    push(x, 0);
    push(x, height_ - 1);
  }
  for (int y = 0; y < height_; ++y) {
    push(0, y);
    push(width_ - 1, y);
  }
  while (!stack.empty()) {
    int i = stack.back();
    stack.pop_back();
    int x = i % width_, y = i / width_;
    push(x + 1, y);
    push(x - 1, y);
    push(x, y + 1);
    push(x, y - 1);
  }
  CoverageMask out(width_, height_);
  // Outside pixels keep their faint values, so the soft outer edge survives; everything else
  // becomes solid.
  for (std::size_t i = 0; i < values_.size(); ++i) out.values_[i] = outside[i] ? values_[i] : 1.0f;
  return out;
}

void CoverageMask::Merge(const CoverageMask& other, int dx, int dy) {
  for (int y = 0; y < other.height_; ++y) {
    for (int x = 0; x < other.width_; ++x) {
      int tx = x + dx, ty = y + dy;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      float& v = values_[static_cast<std::size_t>(ty) * width_ + tx];
      v = std::max(v, other.At(x, y));
    }
  }
}

int CoverageMask::TopY() const {
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y) >= 0.5f) return y;
    }
  }
  // With no pixel at 0.5 or more this is the last row, or -1 for an empty mask; TopX then finds
  // nothing to average and returns half the width.
  return height_ - 1;
}

float CoverageMask::TopX() const {
  int y = TopY();
  float sum = 0.0f, count = 0.0f;
  for (int x = 0; x < width_; ++x) {
    if (At(x, y) >= 0.5f) {
      sum += static_cast<float>(x) + 0.5f;
      count += 1.0f;
    }
  }
  return count > 0.0f ? sum / count : static_cast<float>(width_) / 2.0f;
}

}  // namespace content::kit
