/*
 * Gives the bound item in exchange for a completed rewarded video. A press marks a request as
 * running and starts the video; the callback ends the request and, on completion only, unlocks the
 * item. The item travels inside the callback, so the player gets the one they tapped even if the
 * button was rebound or destroyed meanwhile.
 */
#include "ui/upgrade/UpgradeableObjectUpgradeButtonRewarded.h"

#include "core/levels/LevelService.h"
#include "core/registry/Zorvik.h"
#include "framework/facade/ZorvikFramework.h"
#include "ui/upgrade/CharacterObjectUpgradeMenu.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonRemove.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonSelected.h"

namespace RuzaduVaved::UpgradeSystem {

void UpgradeableObjectUpgradeButtonRewarded::SetUpgradeableObject(Item item) {
  UpgradeableObjectUpgradeButtonBase::SetUpgradeableObject(std::move(item));
  UpdateUI();
}

void UpgradeableObjectUpgradeButtonRewarded::OnUpgradeButtonPressed() {
  Item item = upgradeableObject;
  // The flag stays set until OnRewardedVideo runs, so a second tap can't start another request.
  if (!item || *requesting) return;
  *requesting = true;
  auto* levels = Zorvik::GetService<LevelSystem::LevelService>();
  Framework::Analytics::ExtraParams extras = Framework::Analytics::ExtraParams::object();
  extras["rewarded_id"] = item->objectID;
  extras["level_index"] = static_cast<std::int32_t>(levels ? levels->CurrentLevelNumber() : 0);
  // The callback can outlive the button, so it holds a Ref it can test instead of a raw pointer.
  engine::Ref<UpgradeableObjectUpgradeButtonRewarded> self(this);
  Framework::ZorvikFramework::ShowRewardedVideo(
      kPlacement,
      [self, item](bool completed) {
        if (self) {
          self->OnRewardedVideo(completed, item);
        } else if (completed) {
          UpgradeWithoutSlot(item);
        }
      },
      extras);
}

void UpgradeableObjectUpgradeButtonRewarded::OnRewardedVideo(bool completed, Item item) {
  *requesting = false;
  if (!completed) return;
  UpgradeItem(item);
  OnUpgradeComplete.Raise(this);
  // The button may have been bound to another item during the video, so the rewarded one is bound
  // again.
  SetUpgradeableObject(item);
  if (item->canBeAlwaysActive) DisableButtons(Menu());
}

void UpgradeableObjectUpgradeButtonRewarded::DisableButtons(CharacterObjectUpgradeMenu* upgradeMenu) {
  if (!upgradeMenu) return;
  if (upgradeMenu->upgradeButtonRemove) upgradeMenu->upgradeButtonRemove->SetActive(true);
  if (upgradeMenu->upgradeButtonSelected) upgradeMenu->upgradeButtonSelected->SetActive(false);
}

}  // namespace RuzaduVaved::UpgradeSystem
