/*
 * Turns the kit's outfit catalogue into one upgrade data asset per category. Register stores a
 * factory for each entry of kLooks, and Get loads the asset by prefix and id, so Register must run
 * first. Each item in an asset carries a template whose components hold its mesh and materials for
 * the character's slots to read.
 */
#include "content/career/OutfitCategories.h"

#include <memory>

#include "character/upgrades/UpgradeableObject.h"
#include "character/upgrades/UpgradeableObjectData.h"
#include "character/upgrades/UpgradeableObjectHandlerCharacter.h"
#include "character/upgrades/UpgradeableObjectTweenerHidden.h"
#include "content/kit/models/OutfitCatalogue.h"
#include "content/kit/ui/Sprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content {

namespace {

using RuzaduVaved::UpgradeSystem::UpgradeableObject;
using RuzaduVaved::UpgradeSystem::UpgradeableObjectData;
using RuzaduVaved::UpgradeSystem::UpgradeableObjectHandlerCharacter;

struct CategoryLook {
  const char* id;
  const char* name;
  const char* icon;
};

// The order here becomes the order of Ids and of the upgrade service's list. The ids are also keys
// elsewhere: they select items in the catalogue, and KitOutfitView tests for "bodies", "facials"
// and "hats", so renaming one means changing those places as well.
constexpr CategoryLook kLooks[] = {
    {"bodies", "Body", "icon_shirt"},     {"hats", "Hats", "icon_cap"},         {"glass", "Glasses", "icon_glasses"},
    {"facials", "Face Paint", "icon_paint"}, {"necklace", "Necklaces", "icon_diamond"}, {"wrists", "Wrists", "icon_watch"},
    {"accessories", "Accessories", "icon_bag"},
};

// The item's look on a template that the slots read: a body's skinned mesh, a bone item's mesh
// filter, a face paint's material slot. The template itself never shows (the hidden tweener,
// and renderers switched off): the slot puts the look on the character.
engine::Prefab ItemTemplate(const std::string& id) {
  // The id is captured by value because the builder can run long after the caller's string is
  // gone.
  return engine::Prefab("Item_" + id, [id](engine::GameObject& root) {
    const kit::OutfitItem* item = kit::OutfitCatalogue::Find(id);
    auto* handler = root.AddComponent<UpgradeableObjectHandlerCharacter>();
    // Set before the catalogue result is checked, so an id without an entry still gives a template
    // with a handler and its id, just without a look.
    handler->objectID = id;
    root.AddComponent<RuzaduVaved::UpgradeableObjectTweenerHidden>();
    if (!item) return;
    switch (item->slot) {
      case kit::SlotKind::SkinnedMesh: {
        auto* skinned = root.AddComponent<engine::SkinnedMeshRenderer>();
        skinned->SetSharedMesh(item->Mesh());
        skinned->SetSharedMaterials(item->Materials());
        // Switched off so that the template does not draw; the mesh and materials stay readable
        // through the handler.
        skinned->SetEnabled(false);
        handler->skinnedMeshRenderer = skinned;
        break;
      }
      case kit::SlotKind::MeshFilter: {
        auto* filter = root.AddComponent<engine::MeshFilter>();
        filter->SetSharedMesh(item->Mesh());
        auto* renderer = root.AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterials(item->Materials());
        renderer->SetEnabled(false);
        handler->meshFilter = filter;
        handler->meshRenderer = renderer;
        break;
      }
      // Face paint has no mesh of its own: the handler only needs to know which material slot of
      // the face to use.
      case kit::SlotKind::MaterialFade:
        handler->selectedMaterialNumber = item->materialNumber;
        break;
    }
  });
}

// Makes the asset for one category, with an item for each catalogue entry under its id. The name
// repeats the registered key, such as "UpgradeableObjectData/hats".
std::shared_ptr<engine::Asset> MakeCategory(const CategoryLook& look) {
  auto data = std::make_shared<UpgradeableObjectData>();
  data->SetName(std::string(OutfitCategories::kResourcePrefix) + look.id);
  data->dataId = look.id;
  data->dataName = look.name;
  data->dataIcon = kit::Sprites::Get(look.icon);
  data->dataIconForChooseOutfitMiniGame = data->dataIcon;
  for (const kit::OutfitItem* kitItem : kit::OutfitCatalogue::InCategory(look.id)) {
    auto item = std::make_shared<UpgradeableObject>();
    item->objectID = kitItem->id;
    item->objectTemplate = ItemTemplate(kitItem->id);
    item->previewSprite = kit::OutfitCatalogue::Preview(kitItem->id);
    item->price = kitItem->price;
    item->canBeAlwaysActive = kitItem->canBeAlwaysActive;
    item->isFreeForChooseOutfitMiniGame = kitItem->isFreeForChooseOutfitMiniGame;
    data->upgradeableObjects.push_back(std::move(item));
  }
  return data;
}

}  // namespace

// Derived once from kLooks, so the ids cannot drift from what Register registers.
const std::vector<std::string>& OutfitCategories::Ids() {
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> out;
    for (const CategoryLook& look : kLooks) out.emplace_back(look.id);
    return out;
  }();
  return ids;
}

void OutfitCategories::Register() {
  for (const CategoryLook& look : kLooks) {
    // The entry is copied into the factory, which would otherwise refer to a loop variable that is
    // gone when it runs.
    engine::Resources::Register(std::string(kResourcePrefix) + look.id, [look] { return MakeCategory(look); });
  }
}

UpgradeableObjectData* OutfitCategories::Get(std::string_view id) {
  std::string name = std::string(kResourcePrefix) + std::string(id);
  // Asked first so that an unknown id gives null without a load being tried.
  if (!engine::Resources::IsRegistered(name)) return nullptr;
  return engine::Resources::Load<UpgradeableObjectData>(name);
}

}  // namespace content
