#pragma once

#include "engine/core/Transient.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonBase.h"

namespace RuzaduVaved {
class CharacterObjectUpgradeMenu;
}

namespace RuzaduVaved::UpgradeSystem {

// "Free": unlocks and wears the item after a completed rewarded video; a tap while its video is
// on its way does nothing.
class UpgradeableObjectUpgradeButtonRewarded : public UpgradeableObjectUpgradeButtonBase {
 public:
  static constexpr const char* kLabel = "Free";
  static constexpr const char* kPlacement = "shop_item";

  void SetUpgradeableObject(Item item) override;
  void UpdateUI() override { SetLabel(kLabel); }
  void OnUpgradeButtonPressed() override;
  // Shows the menu's remove button and hides its in-use button.
  static void DisableButtons(CharacterObjectUpgradeMenu* upgradeMenu);
  bool IsRequesting() const { return *requesting; }

 private:
  void OnRewardedVideo(bool completed, Item item);

  engine::Transient<bool> requesting;
};

}  // namespace RuzaduVaved::UpgradeSystem
