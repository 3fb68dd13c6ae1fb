#pragma once

#include <string_view>

#include "core/levels/TemplateLevel.h"

namespace RuzaduVaved {

// The template mini game's level made from a template object.
class TestMiniGameTemplateLevel : public LevelSystem::TemplateLevel {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.TestMiniGameTemplateLevel";
};

}  // namespace RuzaduVaved
