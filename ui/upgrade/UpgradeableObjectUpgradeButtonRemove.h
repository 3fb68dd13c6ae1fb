#pragma once

#include "ui/upgrade/UpgradeableObjectUpgradeButtonBase.h"

namespace RuzaduVaved {
class CharacterObjectUpgradeMenu;
}

namespace RuzaduVaved::UpgradeSystem {

// Takes an owned removable item (face paint) off the previewed slot for good, and hands it to
// the "Use" button, which it shows in its place.
class UpgradeableObjectUpgradeButtonRemove : public UpgradeableObjectUpgradeButtonBase {
 public:
  void OnUpgradeButtonPressed() override;
  void SetCurrentPreviewButton(CharacterObjectUpgradeMenu* upgradeMenu);
  void DisableButtons(CharacterObjectUpgradeMenu* upgradeMenu);
  void SendDataToForcedButton(CharacterObjectUpgradeMenu* upgradeMenu);
};

}  // namespace RuzaduVaved::UpgradeSystem
