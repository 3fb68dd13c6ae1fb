/*
 * Shows items by fading materials of one skinned mesh in and out, so that several items can be
 * visible at once. Init collects the materials, and each item's template names one of them by
 * index. The list of used numbers, gathered from unlocked items that are not disabled, decides
 * what stays visible; worn or previewed items are shown on top of it. Reset takes the previewed
 * item out of that list and disables it. Init has to run first, because every index is checked
 * against the collected materials.
 */
#include "character/slots/UpgradeableObjectControllerMaterialChange.h"

#include <algorithm>

#include "character/upgrades/UpgradeableObjectData.h"
#include "character/upgrades/UpgradeableObjectHandlerCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace RuzaduVaved {

using UpgradeSystem::UpgradeableObjectHandlerCharacter;

void UpgradeableObjectControllerMaterialChange::OnCloned(const engine::CloneMap& map) {
  UpgradeableObjectSlotController::OnCloned(map);
  for (auto& entry : UpgradeableObjectParticleList) entry.selectedParticle = map.Remap(entry.selectedParticle.get());
}

void UpgradeableObjectControllerMaterialChange::Init() {
  // The materials are collected before DisableFade, which loops over them, so the base's Init
  // starts with every one hidden. Without a renderer the list is empty and there is nothing to
  // fade.
  auto* renderer = GetComponent<engine::SkinnedMeshRenderer>();
  materials = renderer ? renderer->sharedMaterials() : std::vector<std::shared_ptr<engine::Material>>();
  DisableFade();
  UpgradeableObjectSlotController::Init();
}

void UpgradeableObjectControllerMaterialChange::Fade(int materialNumber, float alpha) {
  // The sign is tested before the cast, since a negative number would turn into a huge index.
  if (materialNumber < 0 || static_cast<std::size_t>(materialNumber) >= materials.size() ||
      !materials[static_cast<std::size_t>(materialNumber)]) {
    engine::Log::Error(name() + ": no material " + std::to_string(materialNumber) + " to fade");
    return;
  }
  std::shared_ptr<engine::Material> material = materials[static_cast<std::size_t>(materialNumber)];
  // The setter's shared pointer keeps the material alive while the tween holds it, so the getter
  // can use a raw one.
  engine::Material* raw = material.get();
  engine::Tweens::To([raw] { return raw->GetColor(kFadeProperty).a; },
                     [material](float a) {
                       // The colour is read afresh on each write, so only alpha changes and the
                       // other channels keep their current values.
                       engine::Color c = material->GetColor(kFadeProperty);
                       c.a = a;
                       material->SetColor(kFadeProperty, c);
                     },
                     alpha, 0.0f)
      .SetLink(this);
}

int UpgradeableObjectControllerMaterialChange::MaterialNumberOf(const Handler* handler) const {
  auto* look = dynamic_cast<const UpgradeableObjectHandlerCharacter*>(handler);
  // -1 means no material to show: the handler is null, is of another kind, or names an index out
  // of range. With 4 materials the valid numbers are 0 to 3, so 4 is logged and becomes -1.
  if (!look) return -1;
  const int number = look->GetSelectedMaterialNumber();
  if (number < 0 || static_cast<std::size_t>(number) >= materials.size()) {
    engine::Log::Error(name() + ": item " + look->objectID + " names material " + std::to_string(number) + " of " +
                       std::to_string(materials.size()));
    return -1;
  }
  return number;
}

void UpgradeableObjectControllerMaterialChange::DisableFade() {
  for (std::size_t i = 0; i < materials.size(); ++i) Fade(static_cast<int>(i), 0.0f);
}

void UpgradeableObjectControllerMaterialChange::EnableUsedMaterialsFade() {
  for (int number : usedMaterialsNumbers) Fade(number, 1.0f);
}

void UpgradeableObjectControllerMaterialChange::EnableSelectedMaterialFade(int materialNumber) { Fade(materialNumber, 1.0f); }

void UpgradeableObjectControllerMaterialChange::DisableSelectedMaterialFade(int materialNumber) { Fade(materialNumber, 0.0f); }

// Rebuilds the unlocked list, adds the materials of its enabled items to the used numbers and
// refreshes what is visible. Numbers already in the list stay, since only Reset removes one.
void UpgradeableObjectControllerMaterialChange::SaveInitialDetails() {
  upgradeableObjects.clear();
  if (upgradeableObjectData) {
    for (const Item& item : upgradeableObjectData->upgradeableObjects) {
      if (item && item->IsUnlocked()) upgradeableObjects.push_back(item);
    }
  }
  for (const Item& item : upgradeableObjects) {
    if (item->IsDisabled()) continue;
    const int number = TemplateMaterialNumber(*item);
    // Items may share a material: numbers 2, 2 and 5 add 2 and 5 once each, and -1 is skipped.
    if (number >= 0 && std::find(usedMaterialsNumbers.begin(), usedMaterialsNumbers.end(), number) == usedMaterialsNumbers.end()) {
      usedMaterialsNumbers.push_back(number);
    }
  }
  // Everything is hidden before the used numbers are shown, so a material that has left the list
  // does not stay visible.
  DisableFade();
  EnableUsedMaterialsFade();
}

// Finds the material number of an item that need not be worn. The number sits on the template's
// handler, so a temporary copy is made, read and destroyed, and the result is remembered by
// template. A result of -1 is remembered too, so a call before the materials are collected would
// fix -1 for that template.
int UpgradeableObjectControllerMaterialChange::TemplateMaterialNumber(const UpgradeSystem::UpgradeableObject& item) {
  for (const KnownTemplate& known : *knownTemplates) {
    if (known.objectTemplate == item.objectTemplate) return known.materialNumber;
  }
  int number = -1;
  if (item.objectTemplate) {
    engine::GameObject* holder = engine::GameObject::Create("Template Probe");
    // The holder is switched off before the copy is made under it, so the copy never becomes
    // active in the scene.
    holder->SetActive(false);
    engine::GameObject* copy = engine::Object::Instantiate(item.objectTemplate, holder->transform());
    number = MaterialNumberOf(copy ? copy->GetComponent<Handler>() : nullptr);
    // The number is read before this point; destroying the holder takes the copy with it.
    engine::Object::Destroy(holder);
  }
  knownTemplates->push_back({item.objectTemplate, number});
  return number;
}

void UpgradeableObjectControllerMaterialChange::ShowWith(Handler* handler) {
  // Null and handlers of another kind leave the visible set unchanged.
  if (!dynamic_cast<UpgradeableObjectHandlerCharacter*>(handler)) return;
  DisableFade();
  EnableUsedMaterialsFade();
  const int number = MaterialNumberOf(handler);
  // This comes last because DisableFade hides everything; it shows an item whose number is not yet
  // among the used ones, such as a preview.
  if (number >= 0) EnableSelectedMaterialFade(number);
}

UpgradeableObjectControllerMaterialChange::Handler* UpgradeableObjectControllerMaterialChange::InstantiateActiveObject() {
  Handler* handler = UpgradeableObjectSlotController::InstantiateActiveObject();
  ShowWith(handler);
  // This refresh hides everything again and shows the used numbers, so it has the last word on
  // what is visible after an item is put on.
  SaveInitialDetails();
  return handler;
}

UpgradeableObjectControllerMaterialChange::Handler* UpgradeableObjectControllerMaterialChange::InstantiatePreviewObject(
    std::string objectID, bool isInstant) {
  Handler* handler = UpgradeableObjectSlotController::InstantiatePreviewObject(std::move(objectID), isInstant);
  if (dynamic_cast<UpgradeableObjectHandlerCharacter*>(handler)) {
    ShowWith(handler);
    // Reset uses this ID to find the item to take off; a preview without a suitable handler leaves
    // the earlier ID in place.
    currentPreviewObjectID = handler->objectID;
  }
  return handler;
}

// Takes off the item last previewed. With used numbers 2 and 5 and that item on 5, the list
// shrinks to 2, the item is disabled, and the closing refresh hides material 5. If another
// unlocked, enabled item also names 5, the refresh adds it back and it stays visible.
void UpgradeableObjectControllerMaterialChange::Reset() {
  UpgradeableObjectSlotController::Reset();
  upgradeableObjects.clear();
  if (upgradeableObjectData) {
    for (const Item& item : upgradeableObjectData->upgradeableObjects) {
      if (item && item->IsUnlocked()) upgradeableObjects.push_back(item);
    }
  }
  for (const Item& item : upgradeableObjects) {
    if (item->objectID != currentPreviewObjectID) continue;
    const int number = TemplateMaterialNumber(*item);
    auto used = std::find(usedMaterialsNumbers.begin(), usedMaterialsNumbers.end(), number);
    if (used != usedMaterialsNumbers.end()) usedMaterialsNumbers.erase(used);
    // The item must be disabled before SaveInitialDetails runs, or its number would be collected
    // again at once.
    item->IsDisabled(true);
  }
  SaveInitialDetails();
}

// The worn item's material goes only when it is not one that shows (an item taken off):
// hiding a worn item that is not taken off would leave it missing until the next refresh.
void UpgradeableObjectControllerMaterialChange::RevertInitialDetails() {
  if (!dynamic_cast<UpgradeableObjectHandlerCharacter*>(activeObjectHandler.get())) return;
  const int number = MaterialNumberOf(activeObjectHandler.get());
  if (number < 0 || std::find(usedMaterialsNumbers.begin(), usedMaterialsNumbers.end(), number) != usedMaterialsNumbers.end()) {
    return;
  }
  DisableSelectedMaterialFade(number);
}

void UpgradeableObjectControllerMaterialChange::PlaySelectedParticle(const std::string& objectId) {
  // The search runs from the end, so the last entry with the ID wins. It stops there even if that
  // entry has no particle, and earlier entries are not tried.
  for (auto it = UpgradeableObjectParticleList.rbegin(); it != UpgradeableObjectParticleList.rend(); ++it) {
    if (it->objectId != objectId) continue;
    if (it->selectedParticle) it->selectedParticle->Play();
    return;
  }
}

void UpgradeableObjectControllerMaterialChange::AutoAddListForUpgradeableObjectParticle() {
  if (!upgradeableObjectData) return;
  for (const Item& item : upgradeableObjectData->upgradeableObjects) {
    // Entries are appended without a check for duplicates, and they play nothing until a particle
    // is set on them.
    if (item) UpgradeableObjectParticleList.push_back({item->objectID, nullptr});
  }
}

}  // namespace RuzaduVaved
