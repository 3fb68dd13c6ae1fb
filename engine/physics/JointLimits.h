#pragma once

namespace engine {

// Angle range of a hinge in degrees, from the pose at which the joint was made.
struct JointLimits {
  float min = 0.0f;
  float max = 0.0f;
};

// A hinge motor: the speed it drives towards (degrees per second) and the most force it may use.
struct JointMotor {
  float targetVelocity = 0.0f;
  float force = 0.0f;
};

}  // namespace engine
