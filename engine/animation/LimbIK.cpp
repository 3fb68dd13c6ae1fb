/*
 * Runs one limb's solve each step: restore the earlier pose, reach for the goal, record the
 * result. Disabling releases the pose first, so the limb does not stay bent.
 */
#include "engine/animation/LimbIK.h"

#include "engine/animation/TwoBoneIK.h"

namespace engine {

void LimbIK::OnEnable() { AnimationSystem::Get().Add(AnimationSystem::Stage::Late, this); }

void LimbIK::OnDisable() {
  pose_.Release();
  AnimationSystem::Get().Remove(AnimationSystem::Stage::Late, this);
}

void LimbIK::SetBones(Transform* upper, Transform* middle, Transform* end) {
  upper_ = upper;
  middle_ = middle;
  end_ = end;
  pose_.Clear();
  pose_.Track(upper);
  pose_.Track(middle);
  pose_.Track(end);
}

void LimbIK::AnimationStep(float) {
  Transform* a = upper_.get();
  Transform* b = middle_.get();
  Transform* c = end_.get();
  if (!a || !b || !c) return;
  pose_.Restore();
  if (Transform* target = goal_.target.get()) {
    float pw = Mathf::Clamp01(goal_.positionWeight);
    float rw = Mathf::Clamp01(goal_.rotationWeight);
    if (pw > 0.0f) TwoBoneIK::Solve(a, b, c, Vector3::Lerp(c->position(), target->position(), pw), bendNormal_);
    // The rotation comes after the position solve, which turns the end's parents and would carry a
    // rotation set earlier away with them.
    if (rw > 0.0f) c->SetRotation(Quaternion::Slerp(c->rotation(), target->rotation(), rw));
  }
  pose_.Record();
}

}  // namespace engine
