#pragma once

#include <string>
#include <string_view>

#include "core/game/GameState.h"
#include "core/game/ILevelProgress.h"
#include "core/game/IMenuService.h"
#include "core/registry/BaseService.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved::GameSystem {

// The state of the level being played on this load of the game scene. Every change is stored
// and then announced; each operation reports the level's start or end to the framework, moves
// the saved level number on where it should, and shows the menu of the new state.
class GameService : public BaseService<GameService> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.GameSystem.GameService";

  engine::Event<GameState> OnGameStateChanged;

  int ExecutionOrder() const override { return -99; }
  std::string SaveKeyPrefix() const override { return "Zorvik.GameService."; }

  GameState CurrentGameState() const { return currentGameState; }
  // Stores the state, then raises OnGameStateChanged (also when it is unchanged).
  void CurrentGameState(GameState state);
  bool IsGamePlaying() const { return currentGameState == GameState::Playing; }
  bool IsGamePaused() const { return currentGameState == GameState::Paused; }
  bool IsGameWon() const { return currentGameState == GameState::Won; }
  bool IsGameFailed() const { return currentGameState == GameState::Failed; }
  bool IsGameSkipped() const { return currentGameState == GameState::Skipped; }

  // Ready, then the home menu at the end of the frame.
  engine::Task<> InitGame();
  void StartGame();
  void PauseGame();
  void ResumeGame();
  void WinGame();
  void FailGame();
  void SkipGame();

 protected:
  void Initialize() override;

 private:
  struct LevelReport {
    int index = 0;
    std::string levelId;
    std::string levelSetId;
  };
  LevelReport ReadLevel();
  ILevelProgress* Levels();
  void Show(GameMenu menu);

  GameState currentGameState = GameState::Ready;
  engine::Ref<ILevelProgress> levelProgress;
  engine::Ref<IMenuService> menuService;
};

}  // namespace RuzaduVaved::GameSystem
