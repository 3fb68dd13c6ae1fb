#pragma once

namespace RuzaduVaved::LevelSystem {

// The five career stats, stored as integers.
enum class StatsType {
  Fame = 0,
  Health = 1,
  Skill = 2,
  Fans = 3,
  Happiness = 4,
};

}  // namespace RuzaduVaved::LevelSystem
