/*
 * Launches a ball on an arc worked out in advance: Throw frees the body, computes one starting
 * velocity and leaves the flight to physics.
 */
#include "minigames/football/fieldgoal/Ball.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/platform/HapticPatterns.h"

namespace RuzaduVaved {

engine::Rigidbody* Ball::Body() {
  if (!body) body = GetComponent<engine::Rigidbody>();
  return body.get();
}

engine::Vector3 Ball::LaunchVelocity(engine::Vector3 from, engine::Vector3 target, engine::Vector3 gravity) {
  engine::Vector3 offset = target - from;
  float horizontal = std::sqrt(offset.x * offset.x + offset.z * offset.z);
  // Half of gravity is what one second of falling costs: to rise 3 under gravity 9.8, the ball
  // starts at 3 + 4.9 = 7.9.
  engine::Vector3 velocity{offset.x, offset.y + std::abs(gravity.y) / 2.0f, offset.z};
  if (horizontal < 0.00001f) velocity.x = velocity.z = 0.0f;
  return velocity;
}

void Ball::Throw() {
  engine::Rigidbody* rigidbody = Body();
  if (rigidbody && targetPoint) {
    // A kinematic body does not respond to velocity or torque, so this comes first.
    rigidbody->SetIsKinematic(false);
    engine::Vector3 velocity = LaunchVelocity(transform()->position(), targetPoint->position(), engine::Physics::gravity());
    rigidbody->SetVelocity(velocity);
    rigidbody->AddTorque(velocity * -300.0f);
  }
  engine::HapticPatterns::PlayPreset(engine::HapticPatterns::PresetType::HeavyImpact);
}

}  // namespace RuzaduVaved
