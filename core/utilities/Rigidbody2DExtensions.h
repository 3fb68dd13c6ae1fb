#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody2D;
}

namespace RuzaduVaved {

class Rigidbody2DExtensions {
 public:
  // Pushes the body away from `position` with `force` falling linearly to 0 at `radius` from it
  // (measured in 3D from the body's object). An explosion of radius 0 pushes nothing.
  static void AddExplosionForce(engine::Rigidbody2D* body, float force, engine::Vector3 position, float radius);
  // Then adds the upward force (1 - upliftModifier / radius) * force at any distance.
  static void AddExplosionForce(engine::Rigidbody2D* body, float force, engine::Vector3 position, float radius,
                                float upliftModifier);
};

}  // namespace RuzaduVaved
