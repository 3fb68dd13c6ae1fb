#pragma once

#include <array>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/HumanBone.h"
#include "engine/animation/IKEffector.h"
#include "engine/animation/IKPose.h"
#include "engine/core/Component.h"

namespace engine {

class BoneMap;

enum class FullBodyEffector { Body, LeftShoulder, RightShoulder, LeftHand, RightHand, LeftFoot, RightFoot, Count };

// Keeps the hand's world rotation from before the arm was solved, by this weight.
struct IKArmMapping {
  float maintainRotationWeight = 0.0f;
};

// Turns the chest (by bodyWeight) and the head (by headWeight) to face the target, by weight.
struct IKLookAt {
  Ref<Transform> target;
  float weight = 0.0f;
  float bodyWeight = 0.2f;
  float headWeight = 1.0f;
};

// IK over a humanoid model whose bones are found by a bone map below its root (its own object
// unless set). In one pass after the late updates, before the cameras, starting from the pose
// the model had before: the body effector moves the hips; the spine goal bends the spine
// towards its target; shoulder effectors turn the shoulders so the upper arms come towards
// their targets; the look-at turns chest and head; then hand and foot effectors bend the arms
// and legs (two-bone solves) with their position and rotation weights. Everything is scaled
// by the solver weight.
class FullBodyBipedIK : public Behaviour, public IAnimationStep {
 public:
  // Finds the bones again below `root` (null: this object) with `map` (null: the default one).
  void SetReferences(Transform* root, const BoneMap* map = nullptr);
  void SetBone(HumanBone bone, Transform* transform);
  Transform* bone(HumanBone bone);
  Transform* root() const { return root_ ? root_.get() : transform(); }

  float solverWeight() const { return solverWeight_; }
  void SetSolverWeight(float weight) { solverWeight_ = Mathf::Clamp01(weight); }

  IKEffector& effector(FullBodyEffector which) { return effectors_[static_cast<int>(which)]; }
  IKEffector& bodyEffector() { return effector(FullBodyEffector::Body); }
  IKEffector& leftShoulderEffector() { return effector(FullBodyEffector::LeftShoulder); }
  IKEffector& rightShoulderEffector() { return effector(FullBodyEffector::RightShoulder); }
  IKEffector& leftHandEffector() { return effector(FullBodyEffector::LeftHand); }
  IKEffector& rightHandEffector() { return effector(FullBodyEffector::RightHand); }
  IKEffector& leftFootEffector() { return effector(FullBodyEffector::LeftFoot); }
  IKEffector& rightFootEffector() { return effector(FullBodyEffector::RightFoot); }
  // The spine goal uses its position weight only.
  IKEffector& spine() { return spine_; }
  IKArmMapping& leftArmMapping() { return leftArm_; }
  IKArmMapping& rightArmMapping() { return rightArm_; }
  IKLookAt& lookAt() { return lookAt_; }

  void AnimationStep(float deltaTime) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FindBones();
  void SolveLimb(HumanBone upper, HumanBone middle, HumanBone end, const IKEffector& e, Vector3 bendNormal,
                 const IKArmMapping* mapping);

  Ref<Transform> root_;
  const BoneMap* map_ = nullptr;
  bool found_ = false;
  std::array<Ref<Transform>, static_cast<int>(HumanBone::Count)> bones_;
  float solverWeight_ = 1.0f;
  std::array<IKEffector, static_cast<int>(FullBodyEffector::Count)> effectors_;
  IKEffector spine_;
  IKArmMapping leftArm_;
  IKArmMapping rightArm_;
  IKLookAt lookAt_;
  IKPose pose_;
};

}  // namespace engine
