#pragma once

#include "engine/math/Color.h"

namespace RuzaduVaved {

class ColorExtensions {
 public:
  static engine::Color ChangeAlpha(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
  // The colour with its HSV value, or saturation, replaced (not clamped); alpha kept.
  static engine::Color WithHSVValue(engine::Color color, float v);
  static engine::Color WithHSVSaturation(engine::Color color, float s);
};

}  // namespace RuzaduVaved
