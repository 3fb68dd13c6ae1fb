#pragma once

#include <string_view>

#include "minigames/care/template/LoggingLevelHandler.h"
#include "minigames/care/template/TestMiniGameSceneLevel.h"

namespace RuzaduVaved {

// The level handler of the template mini game's scene level: it logs its lifecycle.
class TestMiniGameSceneLevelHandler
    : public LoggingLevelHandler<TestMiniGameSceneLevel, TestMiniGameSceneLevelHandler> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.TestMiniGameSceneLevelHandler";
};

}  // namespace RuzaduVaved
