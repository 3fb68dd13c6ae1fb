/*
 * Builds the player in a fixed order: spawn the kit rig, switch its root off, let the caller dress
 * it, add the outfit slots, add the upgrade handler unless it is a render copy, then switch the
 * root on.
 */
#include "content/career/PlayerCharacter.h"

#include <string_view>

#include "character/upgrades/CharacterUpgradeHandler.h"
#include "content/career/OutfitCategories.h"
#include "content/characters/OutfitSlotsContent.h"
#include "content/kit/models/CharacterFactory.h"
#include "engine/core/GameObject.h"

namespace content {

engine::GameObject* PlayerCharacter::Add(engine::Transform* parent, const std::function<void(kit::CharacterRig&)>& dress,
                                         bool renderCopy) {
  kit::CharacterLook look;
  look.backNumber = 12;
  look.helmet = false;
  kit::CharacterRig rig = kit::CharacterFactory::Spawn(kit::CharacterKind::Player, look, parent, kName);
  engine::GameObject* root = rig.root;
  // The slots wake with the character: it is switched on once they are all there.
  root->SetActive(false);
  // Runs before the slots go on, because AddOutfitSlots looks for a character component at the
  // root and the caller may add it here.
  if (dress) dress(rig);
  AddOutfitSlots(rig, [](std::string_view id) { return OutfitCategories::Get(id); });
  if (!renderCopy) root->AddComponent<RuzaduVaved::CharacterUpgradeHandler>();
  root->SetActive(true);
  return root;
}

}  // namespace content
