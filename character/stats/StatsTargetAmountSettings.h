#pragma once

#include <string_view>
#include <vector>

#include "character/stats/StatsTargetAmountSetting.h"
#include "engine/core/Asset.h"

namespace RuzaduVaved::LevelSystem {

// The data asset of the stats' targets: one entry per stat.
class StatsTargetAmountSettings : public engine::Asset {
 public:
  static constexpr std::string_view kResourceName = "StatsTargetAmountSettings";

  std::vector<StatsTargetAmountSetting> targetAmountSettings;

  // The target of the first entry for `stat`; without one, an error line and 0.
  float GetCurrentStateTargetAmount(StatsType stat, int draftIndex) const;
};

}  // namespace RuzaduVaved::LevelSystem
