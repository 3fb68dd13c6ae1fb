#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class SwipeDirection { None, Left, Right, Up, Down };

// The main axis of a screen movement (y up); None for no movement. Ties go to the horizontal.
inline SwipeDirection SwipeDirectionOf(Vector2 delta) {
  if (delta.x == 0.0f && delta.y == 0.0f) return SwipeDirection::None;
  if (Mathf::Abs(delta.x) >= Mathf::Abs(delta.y)) return delta.x > 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
  return delta.y > 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
}

}  // namespace engine
