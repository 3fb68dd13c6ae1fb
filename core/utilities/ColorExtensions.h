#pragma once

#include "engine/math/Color.h"

namespace RuzaduVaved {

class ColorExtensions {
 public:
  static engine::Color ChangeAlpha(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
};

}  // namespace RuzaduVaved
