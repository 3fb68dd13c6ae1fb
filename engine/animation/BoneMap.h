#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/animation/HumanBone.h"
#include "engine/core/Asset.h"

namespace engine {

class Transform;

// Names the transforms of a character model by bone role. A model whose bones carry other
// names comes with a map of its own (a data asset); the default map uses the role names
// ("Hips", "LeftUpperArm", ...).
class BoneMap : public Asset {
 public:
  BoneMap();
  explicit BoneMap(std::string name);

  static const BoneMap& Default();

  const std::string& boneName(HumanBone bone) const { return names_[static_cast<int>(bone)]; }
  void SetBoneName(HumanBone bone, std::string transformName) { names_[static_cast<int>(bone)] = std::move(transformName); }

  // The transform named for `bone` at or below `root` (depth first), or null.
  Transform* Find(const Transform* root, HumanBone bone) const;

  static const char* RoleName(HumanBone bone);

 private:
  std::array<std::string, static_cast<int>(HumanBone::Count)> names_;
};

}  // namespace engine
