/*
 * Welds two bodies by handing the joint frames unchanged to a Bullet fixed constraint, which holds
 * them together in position and rotation.
 */
#include "engine/physics/FixedJoint.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

FixedJoint::FixedJoint(const FixedJoint& other) = default;
FixedJoint::~FixedJoint() = default;

std::unique_ptr<btTypedConstraint> FixedJoint::CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                                const btTransform& frameB) {
  return std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
}

}  // namespace engine
