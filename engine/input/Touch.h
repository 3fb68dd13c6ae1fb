#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as seen this frame. Positions are screen pixels, origin at the
// bottom-left. A touch that ended or was cancelled is reported for one frame, then it is gone.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  // Movement since the previous frame (zero on the frame it began).
  Vector2 deltaPosition;
  // Unscaled seconds since the touch last changed (began or moved) before this frame's change.
  float deltaTime = 0.0f;
  TouchPhase phase = TouchPhase::Began;
  // 1 for a first touch, 2 for a quick second tap at the same place, and so on.
  int tapCount = 1;
};

}  // namespace engine
