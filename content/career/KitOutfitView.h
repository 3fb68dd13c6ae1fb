#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/kit/models/CharacterFactory.h"
#include "content/kit/models/HairStyle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace RuzaduVaved::UpgradeSystem {
class UpgradeableObjectController;
}

namespace content {

// Shows what the outfit slots of a kit character wear on the character's own renderers: the
// body's mesh and hair, the bone slots' meshes and the face paint. It follows the slots'
// upgrade, preview and reset events and reads the worn items from the save.
class KitOutfitView : public engine::Behaviour {
 public:
  using Controller = RuzaduVaved::UpgradeSystem::UpgradeableObjectController;

  // Takes the renderers of a rig that the kit spawned.
  void Bind(const kit::CharacterRig& rig);
  // The slot's worn items, as saved (the default body when no body is worn).
  void ShowWorn(Controller* controller);
  // The worn items with `objectID` shown in their place, while it is previewed.
  void ShowPreview(Controller* controller, const std::string& objectID);

 protected:
  void Start() override;

 private:
  kit::CharacterRig Rig() const;
  void Show(Controller* controller, const std::string& previewID);
  // The body's hair, or short hair under a hat.
  void ShowHair();

  engine::Ref<engine::SkinnedMeshRenderer> body;
  engine::Ref<engine::SkinnedMeshRenderer> facials;
  engine::Ref<engine::MeshRenderer> helmet;
  std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> slots;
  std::vector<std::pair<kit::HairStyle, engine::Ref<engine::GameObject>>> hair;
  kit::HairStyle bodyHair = kit::HairStyle::Crop;
};

}  // namespace content
