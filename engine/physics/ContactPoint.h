#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// One point where two colliders touch, as seen by `thisCollider`: the normal points from the
// other collider towards this one; separation is negative while they overlap.
struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0.0f;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

}  // namespace engine
