#pragma once

#include <array>

#include "engine/animation/HumanBone.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A pose of a humanoid as turns of its bones away from their rest pose (local rotations that
// multiply the rest rotation) and a shift of the hips from their rest position (in the hips'
// parent space). Bones a pose does not hold are left as they are.
struct HumanPose {
  static constexpr int kBones = static_cast<int>(HumanBone::Count);

  std::array<Quaternion, kBones> rotations;
  std::array<bool, kBones> has{};
  Vector3 hipsOffset;
  bool hasHipsOffset = false;

  HumanPose() { rotations.fill(Quaternion::identity()); }

  void Set(HumanBone bone, Quaternion rotation) {
    rotations[static_cast<int>(bone)] = rotation;
    has[static_cast<int>(bone)] = true;
  }
  bool Has(HumanBone bone) const { return has[static_cast<int>(bone)]; }
  Quaternion Get(HumanBone bone) const { return rotations[static_cast<int>(bone)]; }
  bool empty() const;
  // Goes from `a` to `b` by t; a bone only one of them holds comes from or goes to rest.
  static HumanPose Blend(const HumanPose& a, const HumanPose& b, float t);
};

}  // namespace engine
