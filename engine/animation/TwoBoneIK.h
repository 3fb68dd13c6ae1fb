#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// Analytic solvers that turn bones in place (world rotations, so bones in between follow).
struct TwoBoneIK {
  // Turns `upper` and `middle` so that `end` lands on `goal` (as near as the limb reaches),
  // bending in the plane the limb bends in now, or about `bendNormal` when it is straight.
  static void Solve(Transform* upper, Transform* middle, Transform* end, Vector3 goal, Vector3 bendNormal);
  // Turns `bone` so that the direction from it to `tip` comes round towards `goal` by `weight`.
  static void Aim(Transform* bone, Vector3 tip, Vector3 goal, float weight);
};

}  // namespace engine
