#pragma once

#include <string_view>

#include "core/levels/SceneLevel.h"

namespace RuzaduVaved::FootballKick {

// The field-goal kick's level scene; the mini game reads nothing of it.
class FootballKickMiniGameSceneLevel : public LevelSystem::SceneLevel {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FootballKick.FootballKickMiniGameSceneLevel";
};

}  // namespace RuzaduVaved::FootballKick
