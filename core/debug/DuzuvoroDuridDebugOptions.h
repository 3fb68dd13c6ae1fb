#pragma once

#include <memory>
#include <string>

#include "core/game/GameState.h"
#include "engine/debug/OptionContainer.h"

namespace RuzaduVaved {

// The game core's rows of the debug panel ("Game", "Currency", "Score", "Save", "Quality"). Each
// row reaches its service through the registry and does nothing while that service is not
// registered; reads then give a default.
class DuzuvoroDuridDebugOptions : public engine::OptionContainer {
  using GameState = GameSystem::GameState;

 public:
  static constexpr int kMaxLevel = 9999999;

  static const std::shared_ptr<DuzuvoroDuridDebugOptions>& Instance();

  void LoadGameScene();
  void LoadMetaScene();
  void StartGame();
  void WinGame();
  void FailGame();
  void SkipGame();
  GameState CurrentGameState() const;
  void CurrentGameState(GameState value);
  int Level() const;
  // Clamped to 0..kMaxLevel; the level shown changes with the next game-scene load.
  void Level(int value);
  std::string LevelId() const;
  float TimeScale() const;
  void TimeScale(float value);
  // The level set choice plays the pool set whatever the remote set says (saved).
  bool ForcePoolSet() const;
  void ForcePoolSet(bool value);
  double Currency() const;
  void Currency(double value);
  double CurrentScore() const;
  void CurrentScore(double value);
  double BestScore() const;
  void BestScore(double value);
  void ClearPreferences();
  void DeleteSave();
  void DecreaseQualityLevel();
  void IncreaseQualityLevel();
  void EnableMSAA();
  void DisableMSAA();

 private:
  DuzuvoroDuridDebugOptions();
};

}  // namespace RuzaduVaved
