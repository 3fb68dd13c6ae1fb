/*
 * Puts on an unlocked item and reports it through OnUpgradeComplete. For an item that can be
 * always active it also clears the disabled flag and swaps the menu over to the remove button.
 * While enabled, it takes items sent through OnSendData as its next target.
 */
#include "ui/upgrade/UpgradeableObjectUpgradeButtonActivate.h"

#include "ui/upgrade/CharacterObjectUpgradeMenu.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonRemove.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonSelected.h"

namespace RuzaduVaved::UpgradeSystem {

void UpgradeableObjectUpgradeButtonActivate::OnEnable() {
  OnSendData.Subscribe(this, &UpgradeableObjectUpgradeButtonActivate::SetUpgradeableFromRemoveButton);
}

void UpgradeableObjectUpgradeButtonActivate::OnDisable() {
  OnSendData.Unsubscribe(this, &UpgradeableObjectUpgradeButtonActivate::SetUpgradeableFromRemoveButton);
}

void UpgradeableObjectUpgradeButtonActivate::OnDestroy() {
  OnSendData.Unsubscribe(this, &UpgradeableObjectUpgradeButtonActivate::SetUpgradeableFromRemoveButton);
  UpgradeableObjectUpgradeButtonBase::OnDestroy();
}

void UpgradeableObjectUpgradeButtonActivate::SetUpgradeableObject(Item item) {
  UpgradeableObjectUpgradeButtonBase::SetUpgradeableObject(std::move(item));
  UpdateUI();
}

void UpgradeableObjectUpgradeButtonActivate::OnUpgradeButtonPressed() {
  // Holds the item in a local because listeners to the completion event may bind another one to
  // this button; the same item is bound again afterwards.
  Item item = upgradeableObject;
  if (!item || !item->IsUnlocked()) return;
  UpgradeItem(item);
  OnUpgradeComplete.Raise(this);
  SetUpgradeableObject(item);
  if (!item->canBeAlwaysActive) return;
  item->IsDisabled(false);
  if (CharacterObjectUpgradeMenu* menu = Menu()) {
    // The remove button takes the place of both this button and the selected one. Without a menu
    // the item is still worn, but no button changes.
    if (menu->upgradeButtonRemove) menu->upgradeButtonRemove->SetActive(true);
    SetActive(false);
    if (menu->upgradeButtonSelected) menu->upgradeButtonSelected->SetActive(false);
  }
}

}  // namespace RuzaduVaved::UpgradeSystem
