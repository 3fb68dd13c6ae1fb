/*
 * Takes the previewed item off its slot and swaps this button for the one that can put it back on.
 * A press first picks up the item from the menu's preview, then clears the slot, and last shows
 * the activate button and raises the item to it through OnSendData. Without a menu the slot is
 * still cleared and this button still hides.
 */
#include "ui/upgrade/UpgradeableObjectUpgradeButtonRemove.h"

#include "character/upgrades/UpgradeableObjectController.h"
#include "character/upgrades/UpgradeableObjectHandler.h"
#include "ui/upgrade/CharacterObjectUpgradeMenu.h"
#include "ui/upgrade/UpgradeableObjectPreviewButton.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonActivate.h"

namespace RuzaduVaved::UpgradeSystem {

void UpgradeableObjectUpgradeButtonRemove::SetCurrentPreviewButton(CharacterObjectUpgradeMenu* upgradeMenu) {
  // With no menu or no preview, the item bound earlier stays.
  if (upgradeMenu && upgradeMenu->CurrentPreviewButton()) upgradeableObject = upgradeMenu->CurrentPreviewButton()->upgradeableObject;
}

void UpgradeableObjectUpgradeButtonRemove::DisableButtons(CharacterObjectUpgradeMenu* upgradeMenu) {
  if (upgradeMenu && upgradeMenu->upgradeButtonActivate) upgradeMenu->upgradeButtonActivate->SetActive(true);
  SetActive(false);
}

void UpgradeableObjectUpgradeButtonRemove::SendDataToForcedButton(CharacterObjectUpgradeMenu* upgradeMenu) {
  if (!upgradeMenu || !upgradeMenu->upgradeButtonActivate || !upgradeMenu->CurrentPreviewButton()) return;
  upgradeMenu->upgradeButtonActivate->OnSendData.Raise(upgradeMenu->CurrentPreviewButton()->upgradeableObject);
}

void UpgradeableObjectUpgradeButtonRemove::OnUpgradeButtonPressed() {
  CharacterObjectUpgradeMenu* menu = Menu();
  SetCurrentPreviewButton(menu);
  // When the slot is gone nothing is taken off, but the button swap below still happens.
  if (Controller* controller = upgradeableObjectController.get()) {
    controller->Reset();
    controller->ResetPreviewState(false);
    if (UpgradeableObjectHandler* active = controller->ActiveObjectHandler()) active->DestroySelf();
  }
  SetUpgradeableObject(upgradeableObject);
  DisableButtons(menu);
  SendDataToForcedButton(menu);
}

}  // namespace RuzaduVaved::UpgradeSystem
