/*
 * Builds a Bullet hinge from the joint frames and keeps its limits and motor in step with the
 * stored settings. Each setter stores its value and calls Apply, which reconfigures a live
 * constraint. With none, the value waits until CreateConstraint runs Configure on the new hinge.
 */
#include "engine/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

HingeJoint::HingeJoint(const HingeJoint& other) = default;
HingeJoint::~HingeJoint() = default;

namespace {
// Bullet turns a hinge about its frames' z axis; the joint frame has the hinge axis on x.
btTransform AxisOnZ(const btTransform& frame) {
  // The new x, y and z axes are the old y, z and x; a cyclic swap keeps the frame right-handed.
  btMatrix3x3 swap(0, 0, 1, 1, 0, 0, 0, 1, 0);
  return btTransform(frame.getBasis() * swap, frame.getOrigin());
}
}  // namespace

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                                const btTransform& frameB) {
  auto hinge = std::make_unique<btHingeConstraint>(a, b, AxisOnZ(frameA), AxisOnZ(frameB), false);
  Configure(*hinge);
  return hinge;
}

void HingeJoint::Apply() {
  if (auto* hinge = static_cast<btHingeConstraint*>(constraint())) Configure(*hinge);
}

void HingeJoint::Configure(btHingeConstraint& h) const {
  btHingeConstraint* hinge = &h;
  if (useLimits_) {
    hinge->setLimit(limits_.min * Mathf::Deg2Rad, limits_.max * Mathf::Deg2Rad);
  } else {
    // Bullet leaves a hinge free when its low limit exceeds its high one.
    hinge->setLimit(1.0f, -1.0f);
  }
  // Bullet takes a largest impulse per step, hence force times step: 100 over 0.02 s gives 2.
  hinge->enableAngularMotor(useMotor_, motor_.targetVelocity * Mathf::Deg2Rad, motor_.force * Time::fixedDeltaTime());
  // A sleeping body would not respond to the new settings.
  hinge->getRigidBodyA().activate(true);
}

void HingeJoint::SetUseLimits(bool value) {
  useLimits_ = value;
  Apply();
}

void HingeJoint::SetLimits(JointLimits limits) {
  limits_ = limits;
  Apply();
}

void HingeJoint::SetUseMotor(bool value) {
  useMotor_ = value;
  Apply();
}

void HingeJoint::SetMotor(JointMotor motor) {
  motor_ = motor;
  Apply();
}

float HingeJoint::angle() const {
  auto* hinge = static_cast<btHingeConstraint*>(constraint());
  return hinge ? hinge->getHingeAngle() * Mathf::Rad2Deg : 0.0f;
}

}  // namespace engine
