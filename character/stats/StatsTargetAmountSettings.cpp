/*
 * Looks up the setting of a stat and lets it compute the target for the draft. With duplicate
 * entries the first one counts.
 */
#include "character/stats/StatsTargetAmountSettings.h"

#include <string>

#include "character/stats/StatsTypeNames.h"
#include "engine/core/Log.h"

namespace RuzaduVaved::LevelSystem {

float StatsTargetAmountSettings::GetCurrentStateTargetAmount(StatsType stat, int draftIndex) const {
  for (const StatsTargetAmountSetting& setting : targetAmountSettings) {
    if (setting.StatType == stat) return setting.GetTargetAmount(draftIndex);
  }
  std::string name(StatsTypeNames::Name(stat));
  // Name is empty for a value outside the enumeration, so the log line shows its number instead.
  if (name.empty()) name = std::to_string(static_cast<int>(stat));
  engine::Log::Error(name + " has not setting! Please add");
  return 0.0f;
}

}  // namespace RuzaduVaved::LevelSystem
