#pragma once

#include <string_view>

#include "minigames/care/template/LoggingLevelHandler.h"
#include "minigames/care/template/TestMiniGameTemplateLevel.h"

namespace RuzaduVaved {

// The level handler of the template mini game's template level: it logs its lifecycle.
class TestMiniGameTemplateLevelHandler
    : public LoggingLevelHandler<TestMiniGameTemplateLevel, TestMiniGameTemplateLevelHandler> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.TestMiniGameTemplateLevelHandler";
};

}  // namespace RuzaduVaved
