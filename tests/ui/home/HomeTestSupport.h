#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/levels/LevelBase.h"
#include "core/levels/LevelService.h"
#include "core/levels/LevelSet.h"
#include "core/levels/LevelSetup.h"
#include "core/registry/Zorvik.h"
#include "core/save/SaveService.h"
#include "engine/core/GameObject.h"
#include "tests/core/scenes/FrameworkFixture.h"
#include "tests/support/GameTestContext.h"

namespace duz::test {

using RuzaduVaved::LevelSystem::GameType;
using RuzaduVaved::LevelSystem::LevelBase;
using RuzaduVaved::LevelSystem::LevelService;

// A level that brings nothing up.
class StubLevel : public LevelBase {
 public:
  StubLevel(std::string levelId, RuzaduVaved::LevelSystem::GameType type) {
    id = std::move(levelId);
    gameType = type;
  }
  void LoadLevel() override {}
  void UnloadLevel() override {}
};

// The framework on its doubles and a level service over a set written as letters: D default,
// V VIP, R draft, F fitness ("DDDRDR"); the saved level number picks the current level.
class HomeTest : public ::testing::Test {
 protected:
  HomeTest() { framework.Boot(ctx); }

  static std::shared_ptr<RuzaduVaved::LevelSystem::LevelSet> SetOf(const std::string& letters) {
    auto set = std::make_shared<RuzaduVaved::LevelSystem::LevelSet>();
    set->id = "set";
    for (std::size_t i = 0; i < letters.size(); ++i) {
      GameType type = letters[i] == 'V'   ? GameType::VIP
                      : letters[i] == 'R' ? GameType::Draft
                      : letters[i] == 'F' ? GameType::Fitness
                                          : GameType::Default;
      set->levels.push_back(std::make_shared<StubLevel>(std::string(1, letters[i]) + std::to_string(i + 1), type));
    }
    return set;
  }

  // The level service of a new game scene playing level number `levelNumber` of `letters`;
  // with `playFitness` it plays the fitness level instead.
  LevelService* LoadLevels(const std::string& letters, int levelNumber, bool playFitness = false) {
    RuzaduVaved::Zorvik::ResetForTests();  // a new game scene's services
    RuzaduVaved::SaveSystem::SaveService::Set<std::int32_t>("Zorvik.LevelService.CurrentLevelNumber", levelNumber);
    setup = std::make_shared<RuzaduVaved::LevelSystem::LevelSetup>();
    setup->poolSet = SetOf(letters);
    fitness = SetOf("F");
    engine::GameObject* go = ctx.Create("Game Services");
    go->SetActive(false);
    auto* levels = go->AddComponent<LevelService>();
    levels->levelSetup = setup.get();
    levels->fitnessLevels = fitness.get();
    levels->WillPlayFitnessLevel(playFitness);
    go->SetActive(true);
    return levels;
  }

  CleanServices clean;
  GameTestContext ctx;
  FrameworkUp framework{ctx.recorder()};
  std::shared_ptr<RuzaduVaved::LevelSystem::LevelSetup> setup;
  std::shared_ptr<RuzaduVaved::LevelSystem::LevelSet> fitness;
};

}  // namespace duz::test
