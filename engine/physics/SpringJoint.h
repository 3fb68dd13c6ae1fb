#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Pulls the anchors together like a spring whenever their distance leaves
// [minDistance, maxDistance]; the damper slows the bodies' motion along the spring.
class SpringJoint : public Joint {
 public:
  SpringJoint() = default;
  SpringJoint(const SpringJoint& other);
  ~SpringJoint() override;

  float spring() const { return spring_; }
  void SetSpring(float v) { spring_ = v; }
  float damper() const { return damper_; }
  void SetDamper(float v) { damper_ = v; }
  float minDistance() const { return minDistance_; }
  void SetMinDistance(float v) { minDistance_ = v; }
  float maxDistance() const { return maxDistance_; }
  void SetMaxDistance(float v) { maxDistance_ = v; }

 protected:
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) override;
  void BeforeStep(float dt) override;

 private:
  float spring_ = 10.0f;
  float damper_ = 0.2f;
  float minDistance_ = 0.0f;
  float maxDistance_ = 0.0f;
};

}  // namespace engine
