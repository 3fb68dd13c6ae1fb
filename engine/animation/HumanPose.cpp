/*
 * Tests whether a pose holds anything and mixes two poses. A bone held by one side only still
 * blends, because the other side's unset rotation is the identity, which stands for rest.
 */
#include "engine/animation/HumanPose.h"

namespace engine {

bool HumanPose::empty() const {
  if (hasHipsOffset) return false;
  for (bool h : has) {
    if (h) return false;
  }
  return true;
}

HumanPose HumanPose::Blend(const HumanPose& a, const HumanPose& b, float t) {
  HumanPose out;
  for (int i = 0; i < kBones; ++i) {
    if (!a.has[i] && !b.has[i]) continue;
    out.rotations[i] = Quaternion::Slerp(a.rotations[i], b.rotations[i], t);
    out.has[i] = true;
  }
  if (a.hasHipsOffset || b.hasHipsOffset) {
    out.hipsOffset = Vector3::Lerp(a.hipsOffset, b.hipsOffset, t);
    out.hasHipsOffset = true;
  }
  return out;
}

}  // namespace engine
