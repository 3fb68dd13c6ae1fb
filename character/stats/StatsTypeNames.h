#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/levels/StatsType.h"

namespace RuzaduVaved::LevelSystem {

// The career stats by name, as the save's remainder table and the log lines write them.
class StatsTypeNames {
 public:
  static constexpr int kCount = 5;
  // Fame, Health, Skill, Fans, Happiness: the enumeration's order.
  static const std::array<StatsType, kCount>& All();
  // Empty for a value outside the enumeration.
  static std::string_view Name(StatsType type);
  static std::optional<StatsType> Parse(std::string_view name);
  static bool IsDefined(StatsType type);
};

}  // namespace RuzaduVaved::LevelSystem
