#pragma once

#include "engine/math/Rect.h"

namespace RuzaduVaved {

class RectExtensions {
 public:
  // Each rectangle's x and y taken as its centre; touching edges collide.
  static bool CollidesWith(engine::Rect r1, engine::Rect r2);
};

}  // namespace RuzaduVaved
