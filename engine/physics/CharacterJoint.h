#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// A ball joint for limbs: twist about `axis` within [lowTwistLimit, highTwistLimit], swing
// about `swingAxis` up to swing1Limit and about the third axis up to swing2Limit (degrees).
class CharacterJoint : public Joint {
 public:
  CharacterJoint() = default;
  CharacterJoint(const CharacterJoint& other);
  ~CharacterJoint() override;

  Vector3 swingAxis() const { return swingAxis_; }
  void SetSwingAxis(Vector3 v);
  float lowTwistLimit() const { return lowTwistLimit_; }
  void SetLowTwistLimit(float degrees);
  float highTwistLimit() const { return highTwistLimit_; }
  void SetHighTwistLimit(float degrees);
  float swing1Limit() const { return swing1Limit_; }
  void SetSwing1Limit(float degrees);
  float swing2Limit() const { return swing2Limit_; }
  void SetSwing2Limit(float degrees);

 protected:
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) override;
  Vector3 secondaryAxis() const override { return swingAxis_; }

 private:
  Vector3 swingAxis_ = Vector3::up();
  float lowTwistLimit_ = -20.0f;
  float highTwistLimit_ = 70.0f;
  float swing1Limit_ = 40.0f;
  float swing2Limit_ = 40.0f;
};

}  // namespace engine
