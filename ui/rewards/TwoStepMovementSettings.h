#pragma once

#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"

namespace RuzaduVaved::ZorvikFlow {

// A piece that first spreads out from its start, then moves to its target.
struct TwoStepMovementSettings {
  float Delay = 0.0f;
  float SpreadTime = 1.0f;
  float SpreadMinSpeed = 25.0f;
  float SpreadMaxSpeed = 100.0f;
  float MoveTime = 1.0f;
  engine::Vector2 SpreadDirection;
  engine::Ease SpreadEaseType = engine::Ease::Unset;
  engine::Ease MoveEaseType = engine::Ease::Unset;
};

}  // namespace RuzaduVaved::ZorvikFlow
