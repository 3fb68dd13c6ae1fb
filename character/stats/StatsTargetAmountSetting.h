#pragma once

#include "core/levels/StatsType.h"

namespace RuzaduVaved::LevelSystem {

// How one stat's target grows from draft to draft.
struct StatsTargetAmountSetting {
  enum class CalculationType { Exponential = 0, Linear = 1 };

  StatsType StatType = StatsType::Fame;
  float multiplier = 2.0f;
  float baseValue = 100.0f;
  CalculationType calculationType = CalculationType::Exponential;

  // Linear: baseValue + multiplier * d; Exponential: multiplier ^ d * baseValue (single precision).
  float GetTargetAmount(int draftIndex) const;
};

}  // namespace RuzaduVaved::LevelSystem
