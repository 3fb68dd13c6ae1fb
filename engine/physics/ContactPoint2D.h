#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;

// One point where two 2D colliders touch, as seen by `collider`: the normal points from the
// other collider towards this one.
struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;
  float separation = 0.0f;
  float normalImpulse = 0.0f;
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
};

}  // namespace engine
