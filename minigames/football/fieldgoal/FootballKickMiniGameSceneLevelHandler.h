#pragma once

#include <string_view>

#include "core/levels/LevelHandlerBase.h"
#include "minigames/football/fieldgoal/FootballKickMiniGameSceneLevel.h"

namespace RuzaduVaved::FootballKick {

// The field-goal level's handler: the level needs nothing of its own, and it writes no lines.
class FootballKickMiniGameSceneLevelHandler : public LevelSystem::LevelHandlerBase<FootballKickMiniGameSceneLevel> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FootballKick.FootballKickMiniGameSceneLevelHandler";

 protected:
  void Init() override {}
  void LevelStarted() override {}
  void LevelCompleted(bool) override {}
};

}  // namespace RuzaduVaved::FootballKick
