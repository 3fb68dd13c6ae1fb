/*
 * Gives a kit rig an upgrade slot for each outfit category that has data and a place on the rig.
 * AddOutfitSlots walks the catalogue and picks one of three controllers: one for the skinned body,
 * one that changes the face paint's material and one for items with a mesh filter. Each is wired
 * to the rig's own renderers and listed with the character, if there is one. The body slot also
 * brings the hair.
 */
#include "content/characters/OutfitSlotsContent.h"

#include <string>

#include "character/models/CharacterBase.h"
#include "character/slots/HairUpgradeHandler.h"
#include "character/slots/UpgradeableObjectControllerCharacter.h"
#include "character/slots/UpgradeableObjectControllerCharacterMeshFiltered.h"
#include "character/slots/UpgradeableObjectControllerMaterialChange.h"
#include "character/upgrades/UpgradeableObjectData.h"
#include "character/upgrades/UpgradeableObjectHandler.h"
#include "content/kit/models/CharacterFactory.h"
#include "content/kit/models/HumanoidMeshes.h"
#include "content/kit/models/KitMaterials.h"
#include "content/kit/models/OutfitCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content {

namespace {

using namespace RuzaduVaved;
using namespace RuzaduVaved::UpgradeSystem;

// Must match a body's ID in the catalogue: it names the base body and picks the hair that starts
// visible.
constexpr const char* kDefaultBody = "bodybase";

engine::GameObject* SlotObject(kit::CharacterRig& rig, const std::string& id) {
  return engine::GameObject::Create("UpgradeableObjectController_" + id, rig.root->transform());
}

// One hair object per body on the head, the default body's showing, in place of the rig's own.
void AddHair(kit::CharacterRig& rig, HairUpgradeHandler& handler) {
  // The rig's own hair is switched off, not removed; left on, it would show through the hair added
  // below.
  for (auto& [style, hair] : rig.hair) hair->SetActive(false);
  engine::Transform* head = rig.bone(engine::HumanBone::Head);
  for (const kit::OutfitItem* body : kit::OutfitCatalogue::InCategory("bodies")) {
    // Bald bodies get neither an object nor a list entry, so the handler's list can be shorter
    // than the list of bodies.
    if (body->hair == kit::HairStyle::Bald) continue;
    engine::GameObject* hair = engine::GameObject::Create("Hair_" + body->id, head);
    // The mesh is the Athlete one for every body; style and colour are what vary.
    hair->AddComponent<engine::MeshFilter>()->SetSharedMesh(kit::HumanoidMeshes::Hair(kit::BodyType::Athlete, body->hair));
    hair->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({kit::KitMaterials::Get().Hair(body->hairColor)});
    hair->SetActive(body->id == kDefaultBody);
    handler._hairDetailsList.push_back({body->id, hair});
  }
}

}  // namespace

void AddOutfitSlots(kit::CharacterRig& rig, const std::function<UpgradeableObjectData*(std::string_view)>& category) {
  // The argument includes inactive objects, which matters because the root is switched off while
  // the slots are added. Without a character the slots are still built, just not listed.
  auto* character = rig.root->GetComponentInParent<CharacterBase>(true);
  auto list = [character](UpgradeableObjectController* slot) {
    if (character) character->upgradeableObjectControllerCharacters.emplace_back(slot);
  };
  for (const std::string& id : kit::OutfitCatalogue::Categories()) {
    // An empty function or a null result means the category gets no slot.
    UpgradeableObjectData* data = category ? category(id) : nullptr;
    if (!data) continue;
    if (id == "bodies") {
      engine::GameObject* slotObject = SlotObject(rig, id);
      engine::GameObject::Create("Base Body", slotObject->transform())->AddComponent<UpgradeableObjectHandler>()->objectID =
          kDefaultBody;
      auto* body = slotObject->AddComponent<UpgradeableObjectControllerCharacter>();
      body->upgradeableObjectData = data;
      body->_skinnedMeshRenderer = rig.body;
      list(body);
      AddHair(rig, *slotObject->AddComponent<HairUpgradeHandler>());
    } else if (id == "facials") {
      if (!rig.facials) continue;
      // Sits on the overlay itself instead of a new slot object, and names that same object as its
      // layered object.
      auto* paint = rig.facials->gameObject()->AddComponent<UpgradeableObjectControllerMaterialChange>();
      paint->upgradeableObjectData = data;
      paint->isTattooController = true;
      paint->canBeRemoved = true;
      paint->layeredObject = rig.facials->gameObject();
      paint->tattooLayer = rig.root->layer();
      list(paint);
    } else if (engine::GameObject* place = rig.slot(id)) {
      // The controller gets an object of its own under the root but works on the mesh filter and
      // renderer of the rig's place. A category for which the rig has no place is passed over.
      auto* item = SlotObject(rig, id)->AddComponent<UpgradeableObjectControllerCharacterMeshFiltered>();
      item->upgradeableObjectData = data;
      item->meshFilter = place->GetComponent<engine::MeshFilter>();
      item->meshRenderer = place->GetComponent<engine::MeshRenderer>();
      list(item);
    }
  }
}

}  // namespace content
