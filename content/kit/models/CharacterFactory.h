#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/kit/animation/CharacterKind.h"
#include "content/kit/models/BodyType.h"
#include "content/kit/models/HairStyle.h"
#include "content/kit/models/HumanoidRig.h"

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace content::kit {

// How one character looks.
struct CharacterLook {
  BodyType body = BodyType::Athlete;
  int skinTone = 1;  // KitMaterials::SkinTones
  HairStyle hair = HairStyle::Crop;
  int hairColor = 0;  // KitMaterials::HairColors
  int kit = 0;        // TeamKits index
  int backNumber = 0;
  bool helmet = true;
  bool training = false;  // training shirt and shorts instead of the match uniform
  bool inked = false;
  bool allHairStyles = false;  // one hair object per style under the head, only `hair` active
};

// What Spawn made, for content to attach its components to.
struct CharacterRig {
  CharacterKind kind = CharacterKind::Player;
  engine::GameObject* root = nullptr;
  engine::GameObject* armature = nullptr;
  std::array<engine::Transform*, HumanoidRig::kBones> bones{};
  engine::Animator* animator = nullptr;
  // The player: body, jersey, pants, shoes, face paint (skinned) and the helmet; teammates
  // and the extras draw everything with `body` (see HumanoidMeshes for their material slots).
  engine::SkinnedMeshRenderer* body = nullptr;
  engine::SkinnedMeshRenderer* jersey = nullptr;
  engine::SkinnedMeshRenderer* pants = nullptr;
  engine::SkinnedMeshRenderer* shoes = nullptr;
  engine::SkinnedMeshRenderer* facials = nullptr;
  engine::MeshRenderer* helmet = nullptr;
  // Empty slots for the outfit items that sit on bones, by category id ("hats", "glass",
  // "necklace", "wrists", "accessories"), each an object with a mesh filter and renderer.
  std::vector<std::pair<std::string, engine::GameObject*>> slots;
  // Hair objects by style (all styles with allHairStyles, else the one worn).
  std::vector<std::pair<HairStyle, engine::GameObject*>> hair;
  std::vector<engine::MeshRenderer*> pompons;

  engine::Transform* bone(engine::HumanBone b) const { return bones[static_cast<std::size_t>(b)]; }
  engine::GameObject* slot(const std::string& category) const;
};

// Builds characters of the kit into the scene: the bone hierarchy, the skinned meshes bound
// to it, the kind's animator, and the kit's materials, dressed in a team kit with a number.
class CharacterFactory {
 public:
  static CharacterRig Spawn(CharacterKind kind, const CharacterLook& look = {}, engine::Transform* parent = nullptr,
                            const std::string& name = "");
  // A varied look for an extra of `kind` (skin, hair, build, number), from the engine's random.
  static CharacterLook RandomLook(CharacterKind kind, int kit);
  // Writes the kit's uniform and logo and a number on a spawned character's renderers.
  static void Dress(CharacterRig& rig, int kit, int backNumber);
  static void SetBackNumber(CharacterRig& rig, int kit, int backNumber);
  // Capsules and bodies on the main bones with joints between them, kinematic, and a Ragdoll
  // on the root that switches them.
  static void AddRagdoll(CharacterRig& rig);
  // The triangles drawn for the character as it stands (every renderer below its root; what
  // only casts a shadow is not drawn).
  static int TriangleCount(const engine::GameObject* root);
};

}  // namespace content::kit
