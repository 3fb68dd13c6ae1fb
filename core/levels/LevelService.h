#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/ILevelProgress.h"
#include "core/levels/ILevelHandler.h"
#include "core/levels/LevelBase.h"
#include "core/levels/LevelSet.h"
#include "core/levels/LevelSetup.h"
#include "core/registry/BaseService.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved::LevelSystem {

// Decides which level this load of the game scene plays and loads it; the level's handler
// registers here, and its completion becomes a win or a failure of the game. Owns the saved
// level number and the daily fitness-level bookkeeping.
class LevelService : public BaseService<LevelService>, public GameSystem::ILevelProgress {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.LevelSystem.LevelService";
  using Handler = ILevelHandler<LevelBase>;
  using MiniGame = IMiniGameHandler<MiniGameBase>;

  // Editor data: the level setup asset and the fitness levels, played in a cycle.
  engine::Ref<LevelSetup> levelSetup;
  engine::Ref<LevelSystem::LevelSet> fitnessLevels;

  // This load of the game scene plays the fitness level (not saved).
  bool FitnessButtonClickedControl = false;
  // Raised when a level handler has registered.
  engine::Event<> OnInitializationComplete;

  int ExecutionOrder() const override { return -99; }
  std::string SaveKeyPrefix() const override { return "Zorvik.LevelService"; }

  // Saved numbers and switches. A negative saved level number reads as 0; a fitness index
  // outside the fitness levels reads and stores as 0.
  int CurrentLevelNumber() const override;
  void CurrentLevelNumber(int value) override;
  int CurrentFitnessLevelNumber() const;
  void CurrentFitnessLevelNumber(int value);
  bool WillPlayFitnessLevel() const;
  void WillPlayFitnessLevel(bool value);
  int LastDailyHoroscopeResetDay() const;
  void LastDailyHoroscopeResetDay(int value);
  bool IsFitnessAdShowed() const;
  void IsFitnessAdShowed(bool value);

  Handler* CurrentLevelHandler() const { return currentLevelHandler.get(); }
  LevelBase* CurrentLevel() const { return currentLevel.get(); }
  const std::shared_ptr<LevelBase>& CurrentLevelShared() const { return currentLevel; }

  // The set of the setup copy.
  std::shared_ptr<LevelSystem::LevelSet> LevelSet();
  std::shared_ptr<LevelSystem::LevelSet> CurrentLevelSet();
  std::shared_ptr<LevelSystem::LevelSet> GetCurrentLevelSet();
  LevelSystem::LevelSet* FitnessLevels() const { return fitnessLevels.get(); }
  LevelSetup* LevelSetupInstance() const { return _levelSetupInstance.get(); }

  void SetCurrentLevel();
  void LoadLevel(LevelBase* level);
  void UnloadLevel(LevelBase* level);
  void SkipLevel();

  void RegisterLevelHandler(Handler* handler);
  static bool IsLevelHandlerNull(Handler* handler) { return handler == nullptr; }

  // The level that number `n` plays in `levels`: the set in order, then the repeatable levels
  // in passes of a fixed shuffled order per pass. The global random generator's state is put
  // back afterwards.
  static std::shared_ptr<LevelBase> ChooseLevel(const std::vector<std::shared_ptr<LevelBase>>& levels, int n);

  // ILevelProgress
  std::string CurrentLevelId() const override;
  std::string CurrentLevelSetId() override;
  bool PlaysFitnessLevel() const override { return FitnessButtonClickedControl; }

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  void OnLevelStarted(int levelNumber, Handler* handler);
  void OnMiniGameStarted(int index, MiniGame* handler);
  void OnMiniGameCompleted(int index, MiniGame* handler, bool isFail);
  void OnLevelCompleted(int levelNumber, Handler* handler, bool isFail);
  void LevelCompleteOperations(bool isFail);
  std::string Key(std::string_view property) const { return SaveKeyPrefix() + std::string(property); }
  int FitnessLevelCount() const;

  std::shared_ptr<LevelSetup> _levelSetupInstance;
  engine::Ref<Handler> currentLevelHandler;
  std::shared_ptr<LevelBase> currentLevel;
  std::shared_ptr<LevelSystem::LevelSet> _currentLevelSet;
};

}  // namespace RuzaduVaved::LevelSystem
