#pragma once

namespace engine {

// Where content sits within a rectangle.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8
};

// 0, 0.5 or 1 along an axis: left to right horizontally (axis 0), top to bottom vertically (axis 1).
inline float TextAnchorFraction(TextAnchor anchor, int axis) {
  int i = static_cast<int>(anchor);
  return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

}  // namespace engine
