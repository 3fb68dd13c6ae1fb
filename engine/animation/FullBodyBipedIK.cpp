/*
 * Bends a posed skeleton towards targets once per late animation step. A step restores the pose,
 * then works from hips through spine, shoulders and look-at to the limbs, and records the result;
 * parents come first because turning one carries along the bones below it. Bones are searched for
 * on first need and again after SetReferences. The solver weight scales each effector's own
 * weight, so it fades the whole effect.
 */
#include "engine/animation/FullBodyBipedIK.h"

#include "engine/animation/BoneMap.h"
#include "engine/animation/TwoBoneIK.h"

namespace engine {

void FullBodyBipedIK::OnEnable() { AnimationSystem::Get().Add(AnimationSystem::Stage::Late, this); }

void FullBodyBipedIK::OnDisable() {
  pose_.Release();
  AnimationSystem::Get().Remove(AnimationSystem::Stage::Late, this);
}

// Only marks the bones as out of date; the next use searches for them. That search fills every
// role, so bones set by hand before this call are replaced.
void FullBodyBipedIK::SetReferences(Transform* root, const BoneMap* map) {
  root_ = root;
  map_ = map;
  found_ = false;
}

void FullBodyBipedIK::SetBone(HumanBone which, Transform* t) {
  // Search first, or a later search would overwrite the bone set here.
  if (!found_) FindBones();
  int i = static_cast<int>(which);
  if (i < 0 || i >= static_cast<int>(HumanBone::Count)) return;
  bones_[i] = t;
  pose_.Track(t);
}

// Null for a role out of range or a bone the model lacks, so callers must test the result.
Transform* FullBodyBipedIK::bone(HumanBone which) {
  if (!found_) FindBones();
  int i = static_cast<int>(which);
  return i >= 0 && i < static_cast<int>(HumanBone::Count) ? bones_[i].get() : nullptr;
}

void FullBodyBipedIK::FindBones() {
  // Set even if the model lacks some bones, so a failed search is not repeated every step.
  found_ = true;
  pose_.Release();
  pose_.Clear();
  const BoneMap& map = map_ ? *map_ : BoneMap::Default();
  for (int i = 0; i < static_cast<int>(HumanBone::Count); ++i) {
    bones_[i] = map.Find(root(), static_cast<HumanBone>(i));
    pose_.Track(bones_[i].get());
  }
}

// Does nothing unless all three bones exist. Without a target both weights are 0, yet the mapping
// still applies. With a position weight of 0.5 and a solver weight of 0.8 the goal lies 0.4 of the
// way from the end bone to the target.
void FullBodyBipedIK::SolveLimb(HumanBone upper, HumanBone middle, HumanBone end, const IKEffector& e,
                                Vector3 bendNormal, const IKArmMapping* mapping) {
  Transform* a = bone(upper);
  Transform* b = bone(middle);
  Transform* c = bone(end);
  Transform* target = e.target.get();
  if (!a || !b || !c) return;
  // Taken before solving, since turning the upper and middle bones swings the end bone with them;
  // the mapping blends back towards this rotation.
  Quaternion before = c->rotation();
  float pw = target ? Mathf::Clamp01(e.positionWeight) * solverWeight_ : 0.0f;
  float rw = target ? Mathf::Clamp01(e.rotationWeight) * solverWeight_ : 0.0f;
  if (pw > 0.0f) TwoBoneIK::Solve(a, b, c, Vector3::Lerp(c->position(), target->position(), pw), bendNormal);
  if (mapping && mapping->maintainRotationWeight > 0.0f) {
    c->SetRotation(Quaternion::Slerp(c->rotation(), before, mapping->maintainRotationWeight * solverWeight_));
  }
  // Comes last so that the target has the final say: at full weight its rotation replaces the one
  // the mapping kept.
  if (rw > 0.0f) c->SetRotation(Quaternion::Slerp(c->rotation(), target->rotation(), rw));
}

void FullBodyBipedIK::AnimationStep(float) {
  if (!found_) FindBones();
  // Must come before the bones are read, as the facings and all the solving below start from the
  // restored pose.
  pose_.Restore();
  Transform* r = root();
  const float w = solverWeight_;
  // The way the character faces, in the frames of chest and head as the pose left them.
  Transform* chest = bone(HumanBone::Chest);
  Transform* head = bone(HumanBone::Head);
  // Stored relative to the bone, so multiplying by its later rotation shows where it faces after
  // hips and spine have moved. With the root at yaw 0 and the chest at 30 degrees this is -30; if
  // the spine brings the chest to 50, it faces 20, just the turn that was added.
  Vector3 chestFacing = chest ? Quaternion::Inverse(chest->rotation()) * r->forward() : Vector3::forward();
  Vector3 headFacing = head ? Quaternion::Inverse(head->rotation()) * r->forward() : Vector3::forward();

  const IKEffector& body = effectors_[static_cast<int>(FullBodyEffector::Body)];
  if (Transform* hips = bone(HumanBone::Hips); hips && body.target) {
    Transform* target = body.target.get();
    float pw = Mathf::Clamp01(body.positionWeight) * w;
    float rw = Mathf::Clamp01(body.rotationWeight) * w;
    if (pw > 0.0f) hips->SetPosition(Vector3::Lerp(hips->position(), target->position(), pw));
    if (rw > 0.0f) hips->SetRotation(Quaternion::Slerp(hips->rotation(), target->rotation(), rw));
  }

  if (Transform* s = bone(HumanBone::Spine); s && spine_.target) {
    Transform* tip = bone(HumanBone::Neck);
    // A model without a neck is aimed by its head; with neither, the spine is left alone.
    if (!tip) tip = bone(HumanBone::Head);
    if (tip) TwoBoneIK::Aim(s, tip->position(), spine_.target->position(), Mathf::Clamp01(spine_.positionWeight) * w);
  }

  const HumanBone shoulders[2][2] = {{HumanBone::LeftShoulder, HumanBone::LeftUpperArm},
                                     {HumanBone::RightShoulder, HumanBone::RightUpperArm}};
  const FullBodyEffector shoulderEffectors[2] = {FullBodyEffector::LeftShoulder, FullBodyEffector::RightShoulder};
  for (int side = 0; side < 2; ++side) {
    const IKEffector& e = effectors_[static_cast<int>(shoulderEffectors[side])];
    Transform* shoulder = bone(shoulders[side][0]);
    Transform* arm = bone(shoulders[side][1]);
    if (shoulder && arm && e.target) {
      // Shoulders use only the effector's position weight; its rotation weight has no effect here.
      TwoBoneIK::Aim(shoulder, arm->position(), e.target->position(), Mathf::Clamp01(e.positionWeight) * w);
    }
  }

  // Before the limbs: the chest carries the arms.
  if (Transform* target = lookAt_.target.get(); target && lookAt_.weight > 0.0f) {
    // The weights multiply: 0.8 overall with a body weight of 0.5 and a head weight of 1 turns the
    // chest by 0.4 and the head by 0.8, at full solver weight.
    float lw = Mathf::Clamp01(lookAt_.weight) * w;
    if (chest) {
      TwoBoneIK::Aim(chest, chest->position() + chest->rotation() * chestFacing, target->position(),
                     lw * Mathf::Clamp01(lookAt_.bodyWeight));
    }
    if (head) {
      // Reads the head's position and rotation after the chest has turned, so the head makes up
      // only what is still missing.
      TwoBoneIK::Aim(head, head->position() + head->rotation() * headFacing, target->position(),
                     lw * Mathf::Clamp01(lookAt_.headWeight));
    }
  }

  // The arms point to opposite sides, so their bend normals are opposite too; the legs run side by
  // side and share one. Legs pass no mapping, so nothing holds the feet's rotation.
  SolveLimb(HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand,
            effectors_[static_cast<int>(FullBodyEffector::LeftHand)], -r->up(), &leftArm_);
  SolveLimb(HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand,
            effectors_[static_cast<int>(FullBodyEffector::RightHand)], r->up(), &rightArm_);
  SolveLimb(HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot,
            effectors_[static_cast<int>(FullBodyEffector::LeftFoot)], r->right(), nullptr);
  SolveLimb(HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot,
            effectors_[static_cast<int>(FullBodyEffector::RightFoot)], r->right(), nullptr);

  // Has to follow the last change to a bone, so that the finished pose is what gets recorded.
  pose_.Record();
}

}  // namespace engine
