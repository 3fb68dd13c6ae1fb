/*
 * Maps the joint's public settings onto a Bullet six-axis spring constraint. Configure writes the
 * limits and the drive, and serves both a newly created constraint and, through Apply, one that
 * already exists. Axis indices 0 to 2 are linear and 3 to 5 angular, and angles turn from degrees
 * into radians on the way.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

ConfigurableJoint::ConfigurableJoint(const ConfigurableJoint& other) = default;
ConfigurableJoint::~ConfigurableJoint() = default;

namespace {

// Bullet reads equal limits as locked and a lower limit above the upper one as free, hence 1 and
// -1 for Free.
void LimitAxis(btGeneric6DofSpring2Constraint& c, int index, ConfigurableJointMotion motion, float lo, float hi) {
  switch (motion) {
    case ConfigurableJointMotion::Locked: c.setLimit(index, 0.0f, 0.0f); break;
    case ConfigurableJointMotion::Limited: c.setLimit(index, lo, hi); break;
    case ConfigurableJointMotion::Free: c.setLimit(index, 1.0f, -1.0f); break;
  }
}

// Angles (x, y, z) of R = Rx * Ry * Rz, the order in which the constraint reads its frames.
btVector3 EulerXYZ(const btMatrix3x3& m) {
  // Rounding can push the sine just past 1, where asin would return NaN.
  float sy = std::clamp(static_cast<float>(m[0][2]), -1.0f, 1.0f);
  float y = std::asin(sy);
  if (std::fabs(sy) < 0.99999f) return {std::atan2(-m[1][2], m[2][2]), y, std::atan2(-m[0][1], m[0][0])};
  // Near a y of 90 degrees either way, x and z turn about the same line; z is set to 0 and x takes
  // the whole turn.
  return {std::atan2(m[2][1], m[1][1]), y, 0.0f};
}

}  // namespace

std::unique_ptr<btTypedConstraint> ConfigurableJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                       const btTransform& frameA,
                                                                       const btTransform& frameB) {
  // The rotation order must match EulerXYZ, or the drive targets would land on the wrong angles.
  auto c = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB, RO_XYZ);
  Configure(*c);
  return c;
}

void ConfigurableJoint::Configure(btGeneric6DofSpring2Constraint& c) const {
  LimitAxis(c, 0, xMotion, -linearLimit, linearLimit);
  LimitAxis(c, 1, yMotion, -linearLimit, linearLimit);
  LimitAxis(c, 2, zMotion, -linearLimit, linearLimit);
  LimitAxis(c, 3, angularXMotion, lowAngularXLimit * Mathf::Deg2Rad, highAngularXLimit * Mathf::Deg2Rad);
  LimitAxis(c, 4, angularYMotion, -angularYLimit * Mathf::Deg2Rad, angularYLimit * Mathf::Deg2Rad);
  LimitAxis(c, 5, angularZMotion, -angularZLimit * Mathf::Deg2Rad, angularZLimit * Mathf::Deg2Rad);
  bool drive = slerpDrive.positionSpring > 0.0f || slerpDrive.positionDamper > 0.0f;
  float stiffness = slerpDrive.positionSpring;
  // The pull is stiffness times angle, at most pi: a spring of 100 with a maximum of 10 drops to
  // about 3.18, which reaches 10 at half a turn. Damping is not capped.
  if (std::isfinite(slerpDrive.maximumForce)) stiffness = std::min(stiffness, slerpDrive.maximumForce / Mathf::PI);
  btVector3 target = EulerXYZ(btMatrix3x3(btQuaternion(targetRotation_.x, targetRotation_.y, targetRotation_.z,
                                                       targetRotation_.w)));
  for (int i = 3; i < 6; ++i) {
    // Also called with false, so that Apply can switch off a drive set earlier.
    c.enableSpring(i, drive);
    if (!drive) continue;
    c.setStiffness(i, stiffness);
    c.setDamping(i, slerpDrive.positionDamper);
    c.setEquilibriumPoint(i, target[i - 3]);
  }
}

void ConfigurableJoint::Apply() {
  // Null until the joint is built; the settings are then picked up by CreateConstraint. The cast
  // relies on that method making only this type.
  if (auto* c = static_cast<btGeneric6DofSpring2Constraint*>(constraint())) {
    Configure(*c);
    // Sleeping bodies would not respond to the new limits or target.
    c->getRigidBodyA().activate(true);
    c->getRigidBodyB().activate(true);
  }
}

void ConfigurableJoint::SetSecondaryAxis(Vector3 v) {
  secondaryAxis_ = v;
  // The axis shapes the joint frames, which Configure does not touch, so Apply would not be
  // enough.
  Changed();
}

void ConfigurableJoint::SetTargetRotation(Quaternion q) {
  targetRotation_ = q.normalized();
  // Only the spring targets depend on this, so the existing constraint is updated in place.
  Apply();
}

}  // namespace engine
