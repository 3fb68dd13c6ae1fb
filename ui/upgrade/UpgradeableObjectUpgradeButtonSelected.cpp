/*
 * Runs a button that alternates between taking a worn item off and putting it back on, with
 * isRemoved deciding which of the two a press does. Removal gathers the controllers it can find,
 * keeps those wearing the same item id and clears them. The label and picture are updated along
 * the way to match.
 */
#include "ui/upgrade/UpgradeableObjectUpgradeButtonSelected.h"

#include "character/upgrades/UpgradeableObjectController.h"
#include "character/upgrades/UpgradeableObjectHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace RuzaduVaved::UpgradeSystem {

void UpgradeableObjectUpgradeButtonSelected::UpdateUI() {
  if (!upgradeableObject) return;
  Controller* controller = upgradeableObjectController.get();
  if (!controller) {
    SetLabel(kInUseLabel);
    return;
  }
  // A slot reads as removable through its own flag or through a non-empty list of additional
  // items, but the picture follows the flag alone: without it, the default picture is used.
  const bool removable = controller->canBeRemoved || !controller->additionalUpgradeObjectsData.upgradeableObjectDatas.empty();
  SetLabel(removable ? kRemoveLabel : kInUseLabel);
  SetButtonSprite(controller->canBeRemoved ? isRemoved : true);
}

void UpgradeableObjectUpgradeButtonSelected::SetButtonSprite(bool removed) {
  if (auto* image = GetComponent<engine::Image>()) image->SetSprite(removed ? defaultButtonSprite : removeButtonSprite);
}

void UpgradeableObjectUpgradeButtonSelected::OnUpgradeButtonPressed() {
  Controller* controller = upgradeableObjectController.get();
  Item item = upgradeableObject;
  if (!controller || !item) return;
  if (isRemoved) {
    if (item->IsUnlocked()) {
      UpgradeItem(item);
      OnUpgradeComplete.Raise(this);
      // Undoes the disabled mark that removal puts on the item.
      item->IsDisabled(false);
      SetUpgradeableObject(item);
    }
    isRemoved = false;
    if (controller->canBeRemoved) SetButtonSprite(false);
    return;
  }
  // Rebuilt on each removal press, so controllers created or destroyed since the last one are
  // accounted for.
  allControllers.clear();
  for (Controller* found : engine::Object::FindObjectsOfType<Controller>()) allControllers.emplace_back(found);
  if (!controller->canBeRemoved) {
    SetLabel(kInUseLabel);
    return;
  }
  const auto& places = controller->additionalUpgradeObjectsData.placeControllers;
  if (controller->additionalUpgradeObjectsData.upgradeableObjectDatas.empty()) {
    SetButtonSprite(false);
    return;
  }
  Controller* place = nullptr;
  for (const auto& candidate : places) {
    if (candidate && candidate->CurrentObjectID() == item->objectID) {
      place = candidate.get();
      break;
    }
  }
  // If no place wears this item, nothing is taken off and isRemoved stays false.
  if (!place) return;
  const std::string worn = place->CurrentObjectID();
  // The wearers are collected before any is reset, so clearing one can't affect which others
  // match. With controllers wearing "a", "b" and "a" and the item "a", two are collected and "b"
  // is left alone.
  requiredControllers.clear();
  for (const auto& other : allControllers) {
    if (other && other->CurrentObjectID() == worn) requiredControllers.push_back(other);
  }
  for (const auto& wearer : requiredControllers) {
    if (!wearer) continue;
    wearer->Reset();
    wearer->ResetPreviewState(false);
    if (UpgradeableObjectHandler* active = wearer->ActiveObjectHandler()) active->DestroySelf();
  }
  item->IsActive(false);
  item->IsDisabled(true);
  SetLabel(kUseLabel);
  // The next press now takes the branch at the top, which wears the item again.
  isRemoved = true;
  SetButtonSprite(true);
}

}  // namespace RuzaduVaved::UpgradeSystem
