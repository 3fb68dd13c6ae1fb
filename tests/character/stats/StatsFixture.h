/*
 * Builds the smallest setup in which the character stats service can run: a pool of one level, a
 * level service that plays it, and a target setting for each of five stats. The constructor clears
 * shared state and fills the settings, a test may then adjust them, and Start hands over the
 * level's gains and wakes the services. Changes the services must see on waking therefore belong
 * before Start.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "character/stats/CharacterStatsService.h"
#include "character/stats/StatsTargetAmountSettings.h"
#include "core/levels/LevelBase.h"
#include "core/levels/LevelService.h"
#include "core/levels/LevelSetup.h"
#include "core/registry/Zorvik.h"
#include "core/save/SaveService.h"
#include "engine/core/Application.h"
#include "tests/support/GameTestContext.h"

namespace duz::test {

using RuzaduVaved::CharacterStatsService;
using RuzaduVaved::Zorvik;
using RuzaduVaved::LevelSystem::LevelBase;
using RuzaduVaved::LevelSystem::StatsTargetAmountSetting;
using RuzaduVaved::LevelSystem::StatsTargetAmountSettings;
using RuzaduVaved::LevelSystem::StatsType;
using RuzaduVaved::SaveSystem::SaveService;

// A level that only carries its stat gains.
class StatsLevel : public LevelBase {
 public:
  void LoadLevel() override {}
  void UnloadLevel() override {}
};

// The stats service over a level service that plays one level, with a target setting per stat
// (the defaults: exponential, 100, 2) unless a test changes them first.
class StatsFixture : public ::testing::Test {
 protected:
  StatsFixture() {
    engine::Application::SetPersistentDataPath(ctx.TempDir());
    // The save service and the registry are process-wide, so they are reset here and again in the
    // destructor to keep tests independent of each other.
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
    for (StatsType s : {StatsType::Fame, StatsType::Health, StatsType::Skill, StatsType::Fans, StatsType::Happiness}) {
      StatsTargetAmountSetting setting;
      setting.StatType = s;
      targets->targetAmountSettings.push_back(setting);
    }
    level->id = "stats level";
  }
  ~StatsFixture() override {
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
  }

  // The level's gains, then the services.
  CharacterStatsService* Start(std::vector<LevelBase::Stats> gains = {}) {
    level->stats = std::move(gains);
    setup->poolSet = std::make_shared<RuzaduVaved::LevelSystem::LevelSet>();
    setup->poolSet->id = "pool";
    setup->poolSet->levels = {level};
    engine::GameObject* services = ctx.Create("services");
    // The object stays inactive while its components are added and their fields set, so both
    // services are fully wired when SetActive(true) wakes them.
    services->SetActive(false);
    services->AddComponent<RuzaduVaved::LevelSystem::LevelService>()->levelSetup = setup.get();
    stats = services->AddComponent<CharacterStatsService>();
    // The service gets a raw pointer; the fixture's shared_ptr keeps the settings alive.
    stats->targetAmountSettings = targets.get();
    stats->maxIncrementAge = 3;
    stats->minIncrementAge = 1;
    services->SetActive(true);
    return stats;
  }

  GameTestContext ctx;
  std::shared_ptr<StatsTargetAmountSettings> targets = std::make_shared<StatsTargetAmountSettings>();
  std::shared_ptr<StatsLevel> level = std::make_shared<StatsLevel>();
  std::shared_ptr<RuzaduVaved::LevelSystem::LevelSetup> setup = std::make_shared<RuzaduVaved::LevelSystem::LevelSetup>();
  CharacterStatsService* stats = nullptr;
};

}  // namespace duz::test
