/*
 * Finds a model's transforms by bone role: a map starts out with the role names, which can be
 * replaced one by one, and Find searches the hierarchy for the name a role holds at that moment.
 */
#include "engine/animation/BoneMap.h"

#include "engine/core/Transform.h"

namespace engine {

namespace {

// Indexed by HumanBone value, so the order must follow the enum. The assertion below catches a
// wrong count but not two swapped names.
const char* const kRoleNames[] = {
    "Hips",         "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg",  "RightLowerLeg", "LeftFoot",     "RightFoot",
    "Spine",        "Chest",        "Neck",          "Head",          "LeftShoulder",  "RightShoulder", "LeftUpperArm",
    "RightUpperArm", "LeftLowerArm", "RightLowerArm", "LeftHand",      "RightHand",
};
static_assert(sizeof(kRoleNames) / sizeof(kRoleNames[0]) == static_cast<int>(HumanBone::Count));

// Tests all direct children before going deeper, so a direct child wins over a match nested under
// an earlier sibling.
Transform* FindDeep(const Transform* t, std::string_view name) {
  for (Transform* child : t->children()) {
    if (child->name() == name) return child;
  }
  for (Transform* child : t->children()) {
    if (Transform* found = FindDeep(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

BoneMap::BoneMap() : BoneMap("Default Bone Map") {}

BoneMap::BoneMap(std::string name) : Asset(std::move(name)) {
  for (int i = 0; i < static_cast<int>(HumanBone::Count); ++i) names_[i] = kRoleNames[i];
}

const BoneMap& BoneMap::Default() {
  static const BoneMap map;
  return map;
}

const char* BoneMap::RoleName(HumanBone bone) {
  int i = static_cast<int>(bone);
  return i >= 0 && i < static_cast<int>(HumanBone::Count) ? kRoleNames[i] : "";
}

Transform* BoneMap::Find(const Transform* root, HumanBone bone) const {
  int i = static_cast<int>(bone);
  // An empty name switches a role off.
  if (!root || i < 0 || i >= static_cast<int>(HumanBone::Count) || names_[i].empty()) return nullptr;
  // The root is tested here because FindDeep looks only below the transform it is given.
  if (root->name() == names_[i]) return const_cast<Transform*>(root);
  return FindDeep(root, names_[i]);
}

}  // namespace engine
