#pragma once

#include <string_view>

#include "core/levels/SceneLevel.h"

namespace RuzaduVaved {

// The template mini game's level that is a scene of its own. Its settings show where a mini
// game keeps what a level tunes; nothing reads them.
class TestMiniGameSceneLevel : public LevelSystem::SceneLevel {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.TestMiniGameSceneLevel";

  struct MiniGameSettings {
    bool testSettings = false;
  };

  MiniGameSettings miniGameSettings;
};

}  // namespace RuzaduVaved
