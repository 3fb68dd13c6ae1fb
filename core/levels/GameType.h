#pragma once

namespace RuzaduVaved::LevelSystem {

// A level's kind.
enum class GameType {
  Default = 0,
  VIP = 1,      // offered behind a rewarded video
  Draft = 2,    // the level strip groups the levels up to each draft level
  Fitness = 3,  // the daily fitness level
};

}  // namespace RuzaduVaved::LevelSystem
