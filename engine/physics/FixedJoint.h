#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Holds the two bodies in the pose they had when the joint was made.
class FixedJoint : public Joint {
 public:
  FixedJoint() = default;
  FixedJoint(const FixedJoint& other);
  ~FixedJoint() override;

 protected:
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) override;
};

}  // namespace engine
