#include "engine/physics/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/math/Mathf.h"

namespace engine {

CharacterJoint::CharacterJoint(const CharacterJoint& other) = default;
CharacterJoint::~CharacterJoint() = default;

std::unique_ptr<btTypedConstraint> CharacterJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                    const btTransform& frameA,
                                                                    const btTransform& frameB) {
  // Bullet's twist range is symmetric: the connected frame is turned to the middle of ours.
  float mid = (lowTwistLimit_ + highTwistLimit_) * 0.5f * Mathf::Deg2Rad;
  float span = std::fabs(highTwistLimit_ - lowTwistLimit_) * 0.5f * Mathf::Deg2Rad;
  btTransform turnedB = frameB * btTransform(btQuaternion(btVector3(1, 0, 0), mid));
  auto cone = std::make_unique<btConeTwistConstraint>(a, b, frameA, turnedB);
  // Bullet's first swing span is about the frame's z axis, the second about y.
  cone->setLimit(swing2Limit_ * Mathf::Deg2Rad, swing1Limit_ * Mathf::Deg2Rad, span);
  return cone;
}

void CharacterJoint::SetSwingAxis(Vector3 v) {
  swingAxis_ = v;
  Changed();
}

void CharacterJoint::SetLowTwistLimit(float degrees) {
  lowTwistLimit_ = degrees;
  Changed();
}

void CharacterJoint::SetHighTwistLimit(float degrees) {
  highTwistLimit_ = degrees;
  Changed();
}

void CharacterJoint::SetSwing1Limit(float degrees) {
  swing1Limit_ = degrees;
  Changed();
}

void CharacterJoint::SetSwing2Limit(float degrees) {
  swing2Limit_ = degrees;
  Changed();
}

}  // namespace engine
