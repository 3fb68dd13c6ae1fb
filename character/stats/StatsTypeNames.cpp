/*
 * Maps stats to their names and back through one table whose index is the stat's numeric value.
 */
#include "character/stats/StatsTypeNames.h"

namespace RuzaduVaved::LevelSystem {

namespace {
// The order must match the enumeration's values, since Name indexes by value and Parse casts the
// index back to a stat.
constexpr std::array<std::string_view, StatsTypeNames::kCount> kNames = {"Fame", "Health", "Skill", "Fans", "Happiness"};
}

const std::array<StatsType, StatsTypeNames::kCount>& StatsTypeNames::All() {
  static const std::array<StatsType, kCount> all = {StatsType::Fame, StatsType::Health, StatsType::Skill,
                                                    StatsType::Fans, StatsType::Happiness};
  return all;
}

bool StatsTypeNames::IsDefined(StatsType type) {
  int value = static_cast<int>(type);
  return value >= 0 && value < kCount;
}

std::string_view StatsTypeNames::Name(StatsType type) {
  return IsDefined(type) ? kNames[static_cast<std::size_t>(type)] : std::string_view();
}

// The match is exact and case-sensitive: "Skill" gives index 2, "skill" gives no stat.
std::optional<StatsType> StatsTypeNames::Parse(std::string_view name) {
  for (int i = 0; i < kCount; ++i) {
    if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<StatsType>(i);
  }
  return std::nullopt;
}

}  // namespace RuzaduVaved::LevelSystem
