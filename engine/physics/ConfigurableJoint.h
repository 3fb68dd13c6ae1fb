#pragma once

#include "engine/math/Quaternion.h"
#include "engine/physics/Joint.h"

class btGeneric6DofSpring2Constraint;

namespace engine {

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

// The spring that turns a body towards the target rotation. A finite maximumForce caps the
// spring so that it never pulls harder than that, even half a turn away.
struct JointDrive {
  float positionSpring = 0.0f;
  float positionDamper = 0.0f;
  float maximumForce = Mathf::Infinity;
};

// Each of the six axes of the joint frame (x = axis, y = secondaryAxis) locked, limited or
// free; linear limits are a distance from the anchor, angular ones are degrees from the pose at
// which the joint was made. The slerp drive turns this body towards targetRotation, its
// rotation relative to the connected body in the joint frame (identity: the starting pose).
class ConfigurableJoint : public Joint {
 public:
  ConfigurableJoint() = default;
  ConfigurableJoint(const ConfigurableJoint& other);
  ~ConfigurableJoint() override;

  ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
  float linearLimit = 0.0f;
  float lowAngularXLimit = 0.0f;
  float highAngularXLimit = 0.0f;
  float angularYLimit = 0.0f;
  float angularZLimit = 0.0f;
  JointDrive slerpDrive;

  Vector3 secondaryAxisValue() const { return secondaryAxis_; }
  void SetSecondaryAxis(Vector3 v);
  Quaternion targetRotation() const { return targetRotation_; }
  void SetTargetRotation(Quaternion q);
  // Applies changes to the public settings above to a joint that is already built.
  void Apply();

 protected:
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) override;
  Vector3 secondaryAxis() const override { return secondaryAxis_; }

 private:
  void Configure(btGeneric6DofSpring2Constraint& c) const;
  Vector3 secondaryAxis_ = Vector3::up();
  Quaternion targetRotation_;
};

}  // namespace engine
