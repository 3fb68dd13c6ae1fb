#pragma once

namespace RuzaduVaved::GameSystem {

// The state of the level being played on the current load of the game scene.
enum class GameState {
  Ready = 0,
  Playing = 1,
  Paused = 2,
  Won = 3,
  Failed = 4,
  Skipped = 5,
};

}  // namespace RuzaduVaved::GameSystem
