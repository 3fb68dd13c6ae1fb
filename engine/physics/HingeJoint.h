#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/JointLimits.h"

class btHingeConstraint;

namespace engine {

// Turns about `axis` through the anchor, optionally within limits and driven by a motor.
class HingeJoint : public Joint {
 public:
  HingeJoint() = default;
  HingeJoint(const HingeJoint& other);
  ~HingeJoint() override;

  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool value);
  JointLimits limits() const { return limits_; }
  void SetLimits(JointLimits limits);
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool value);
  JointMotor motor() const { return motor_; }
  void SetMotor(JointMotor motor);
  // Degrees turned from the pose at which the joint was made.
  float angle() const;

 protected:
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) override;

 private:
  void Apply();
  void Configure(btHingeConstraint& hinge) const;
  bool useLimits_ = false;
  JointLimits limits_;
  bool useMotor_ = false;
  JointMotor motor_;
};

}  // namespace engine
