#include "content/career/PlayerCharacter.h"

#include <string>

#include "character/upgrades/CharacterUpgradeHandler.h"
#include "character/upgrades/UpgradeableObjectController.h"
#include "character/upgrades/UpgradeableObjectData.h"
#include "character/upgrades/UpgradeableObjectHandler.h"
#include "content/career/KitOutfitView.h"
#include "content/career/OutfitCategories.h"
#include "content/kit/models/CharacterFactory.h"
#include "engine/core/GameObject.h"

namespace content {

using RuzaduVaved::UpgradeSystem::UpgradeableObjectController;
using RuzaduVaved::UpgradeSystem::UpgradeableObjectHandler;

engine::GameObject* PlayerCharacter::Add(engine::Transform* parent, const std::function<void(kit::CharacterRig&)>& dress) {
  kit::CharacterLook look;
  look.backNumber = 12;
  look.helmet = false;
  // Every hair style is there, so that a body can bring its own.
  look.allHairStyles = true;
  kit::CharacterRig rig = kit::CharacterFactory::Spawn(kit::CharacterKind::Player, look, parent, kName);
  engine::GameObject* root = rig.root;
  // The slots wake with the character: it is switched on once they are all there.
  root->SetActive(false);
  if (dress) dress(rig);
  for (const std::string& id : OutfitCategories::Ids()) {
    engine::GameObject* slotObject = engine::GameObject::Create("UpgradeableObjectController_" + id, root->transform());
    // The model carries the default body: the first run wears it.
    if (id == "bodies") {
      engine::GameObject::Create("Base Body", slotObject->transform())->AddComponent<UpgradeableObjectHandler>()->objectID =
          "bodybase";
    }
    auto* slot = slotObject->AddComponent<UpgradeableObjectController>();
    slot->upgradeableObjectData = OutfitCategories::Get(id);
  }
  root->AddComponent<RuzaduVaved::CharacterUpgradeHandler>();
  root->AddComponent<KitOutfitView>()->Bind(rig);
  root->SetActive(true);
  return root;
}

}  // namespace content
