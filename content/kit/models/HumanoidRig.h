#pragma once

#include <array>
#include <vector>

#include "content/kit/models/BodyType.h"
#include "engine/animation/HumanBone.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace content::kit {

// The skeleton of every humanoid of the kit: the nineteen bones of the engine's humanoid map,
// named by their role so the default bone map finds them, in a rest pose with arms hanging and
// every bone unturned (so a clip's turns are turns from standing). Bone i of a skinned mesh is
// HumanBone i. Metres, y up, facing +z; the feet stand on y = 0. Athletes, linemen and slim
// players share one skeleton (they differ in flesh), so their meshes fit each other's bones.
class HumanoidRig {
 public:
  static constexpr int kBones = static_cast<int>(engine::HumanBone::Count);

  // Joint positions in the model's space at rest.
  static const std::array<engine::Vector3, kBones>& RestPositions(BodyType type);
  static engine::Vector3 RestPosition(BodyType type, engine::HumanBone bone) {
    return RestPositions(type)[static_cast<std::size_t>(bone)];
  }
  // -1 for the hips.
  static int Parent(engine::HumanBone bone);
  // The tallest point of the model at rest (top of the head).
  static float Height(BodyType type);

  // Creates the bone objects under `parent` ("Hips" first) and returns them by bone index.
  static std::array<engine::Transform*, kBones> Create(engine::Transform* parent, BodyType type);
  // One bind pose per bone, for meshes modelled in the model's space at rest.
  static std::vector<engine::Matrix4x4> Bindposes(BodyType type);
};

}  // namespace content::kit
