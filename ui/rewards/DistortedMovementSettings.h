#pragma once

#include "engine/math/Vector2.h"

namespace RuzaduVaved::ZorvikFlow {

// How one piece curves on its way: a direction and strength that fade out over a time, its
// speed, and when it starts.
struct DistortedMovementSettings {
  engine::Vector2 DistortionDirection;
  float DistortionMagnitude = 1.0f;
  float DistortionFadeTime = 1.0f;
  float Speed = 4000.0f;
  float Delay = 0.0f;
};

}  // namespace RuzaduVaved::ZorvikFlow
