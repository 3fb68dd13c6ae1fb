/*
 * Supplies what the upgrade buttons share: touch listeners, the press animation, the label and the
 * way an item is put on. Init binds a controller and routes clicks to OnUpgradeButtonPressed,
 * where a derived button does its work. That button can call UpgradeItem, which goes through the
 * bound controller or, when there is none, through the categories of the upgrade service.
 */
#include "ui/upgrade/UpgradeableObjectUpgradeButtonBase.h"

#include "character/upgrades/CharacterUpgradeService.h"
#include "character/upgrades/UpgradeableObjectController.h"
#include "character/upgrades/UpgradeableObjectData.h"
#include "core/registry/Zorvik.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/buttons/DefaultButton.h"
#include "ui/menus/MenuService.h"
#include "ui/upgrade/CharacterObjectUpgradeMenu.h"

namespace RuzaduVaved {

void UpgradeableObjectUpgradeButtonBase::Init(Controller* controller) {
  upgradeableObjectController = controller;
  // Init can run again for another controller; removing the old listeners first keeps one click
  // from being handled twice.
  RemoveListeners();
  if (upgradeButton) {
    upgradeButton->OnPointerClickEvent().AddListener(this, &UpgradeableObjectUpgradeButtonBase::OnUpgradeButtonPressed);
    upgradeButton->OnPointerDownEvent().AddListener(this, &UpgradeableObjectUpgradeButtonBase::OnFingerDown);
    upgradeButton->OnPointerUpEvent().AddListener(this, &UpgradeableObjectUpgradeButtonBase::OnFingerUp);
  }
  UpdateUI();
}

void UpgradeableObjectUpgradeButtonBase::RemoveListeners() {
  if (!upgradeButton) return;
  upgradeButton->OnPointerClickEvent().RemoveListener(this, &UpgradeableObjectUpgradeButtonBase::OnUpgradeButtonPressed);
  upgradeButton->OnPointerDownEvent().RemoveListener(this, &UpgradeableObjectUpgradeButtonBase::OnFingerDown);
  upgradeButton->OnPointerUpEvent().RemoveListener(this, &UpgradeableObjectUpgradeButtonBase::OnFingerUp);
}

void UpgradeableObjectUpgradeButtonBase::SetActive(bool isActive) { gameObject()->SetActive(isActive); }

void UpgradeableObjectUpgradeButtonBase::SetLabel(const std::string& text) {
  // A button without a text is allowed and the label is then dropped.
  if (priceText) priceText->SetText(text);
}

std::string UpgradeableObjectUpgradeButtonBase::AnimationId() const {
  return std::to_string(GetInstanceID()) + "_buttonanimation";
}

void UpgradeableObjectUpgradeButtonBase::OnFingerDown() {
  // Down and up share one id, so each stops the other's tween and the scale moves on from wherever
  // it was.
  engine::Tweens::Kill(AnimationId());
  engine::Tweens::Scale(transform(), 0.9f, 0.1f).SetEase(engine::Ease::InOutSine).SetId(AnimationId());
}

void UpgradeableObjectUpgradeButtonBase::OnFingerUp() {
  engine::Tweens::Kill(AnimationId());
  engine::Tweens::Scale(transform(), 1.0f, 0.1f).SetEase(engine::Ease::OutBack).SetId(AnimationId());
}

// Gives null when there is no menu service, so callers must test the result.
CharacterObjectUpgradeMenu* UpgradeableObjectUpgradeButtonBase::Menu() {
  auto* menus = Zorvik::HasService<MenuSystem::MenuService>() ? Zorvik::GetService<MenuSystem::MenuService>() : nullptr;
  return menus ? menus->Get<CharacterObjectUpgradeMenu>() : nullptr;
}

void UpgradeableObjectUpgradeButtonBase::UpgradeItem(const Item& item) const {
  if (!item) return;
  if (Controller* controller = upgradeableObjectController.get()) {
    // The slot's controller does the whole job by id; returning here keeps the item from being
    // applied a second time through the service.
    controller->UpgradeObjectById(item->objectID, false);
    return;
  }
  UpgradeWithoutSlot(item);
}

// Unlocks the item and makes it active in each category that lists it, as the loop does not stop
// at the first match. An item listed in two categories is updated in both but put on the character
// once, after the loop. An item in no category is still put on, with no category changed.
void UpgradeableObjectUpgradeButtonBase::UpgradeWithoutSlot(const Item& item) {
  if (!item) return;
  auto* upgrades = Zorvik::GetService<UpgradeSystem::CharacterUpgradeService>();
  if (!upgrades) return;
  for (const auto& data : upgrades->UpgradeableObjectDatas()) {
    if (!data || !data->HasUpgradeObject(item.get())) continue;
    // Unlocked before it is made active, so the category never has an active item that is still
    // locked by this step.
    data->UnlockObjectByID(item->objectID);
    data->SetActiveObjectByID(item->objectID);
  }
  upgrades->UpgradeCharacterObject(item);
}

}  // namespace RuzaduVaved
