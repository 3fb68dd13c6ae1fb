#pragma once

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/IKEffector.h"
#include "engine/animation/IKPose.h"
#include "engine/core/Component.h"

namespace engine {

// Bends a three-bone limb (upper, middle, end) so that its end goes to the goal's target by
// the position weight and turns to it by the rotation weight. It solves once a frame after the
// late updates, before the cameras, from the pose the limb had before it.
class LimbIK : public Behaviour, public IAnimationStep {
 public:
  void SetBones(Transform* upper, Transform* middle, Transform* end);
  Transform* upper() const { return upper_.get(); }
  Transform* middle() const { return middle_.get(); }
  Transform* end() const { return end_.get(); }

  IKEffector& goal() { return goal_; }
  const IKEffector& goal() const { return goal_; }
  // The axis the limb bends about when it is straight (world space).
  Vector3 bendNormal() const { return bendNormal_; }
  void SetBendNormal(Vector3 normal) { bendNormal_ = normal; }

  void AnimationStep(float deltaTime) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Transform> upper_;
  Ref<Transform> middle_;
  Ref<Transform> end_;
  IKEffector goal_;
  Vector3 bendNormal_ = Vector3::forward();
  IKPose pose_;
};

}  // namespace engine
