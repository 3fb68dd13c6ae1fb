/*
 * Computes a stat's target for a draft; with the default 100 and 2, draft 3 gives 800
 * exponentially and 106 linearly.
 */
#include "character/stats/StatsTargetAmountSetting.h"

#include <cmath>

namespace RuzaduVaved::LevelSystem {

float StatsTargetAmountSetting::GetTargetAmount(int draftIndex) const {
  float d = static_cast<float>(draftIndex);
  if (calculationType == CalculationType::Linear) return baseValue + multiplier * d;
  return std::pow(multiplier, d) * baseValue;
}

}  // namespace RuzaduVaved::LevelSystem
