/*
 * Builds the two analytics fields from the LevelService: without the service the id is empty and
 * the number 0, while a service with no current level leaves just the id empty.
 */
#include "ui/popups/RewardedVideoExtras.h"

#include <string>

#include "core/levels/LevelBase.h"
#include "core/levels/LevelService.h"
#include "core/registry/Zorvik.h"

namespace RuzaduVaved::PopupSystem {

Framework::Analytics::ExtraParams RewardedVideoExtras::ForCurrentLevel() {
  auto* levels = Zorvik::GetService<LevelSystem::LevelService>();
  Framework::Analytics::ExtraParams extras = Framework::Analytics::ExtraParams::object();
  extras["rewarded_id"] = levels && levels->CurrentLevel() ? levels->CurrentLevel()->ID() : std::string();
  extras["level_index"] = levels ? levels->CurrentLevelNumber() : 0;
  return extras;
}

}  // namespace RuzaduVaved::PopupSystem
