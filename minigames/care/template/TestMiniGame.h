#pragma once

#include <string_view>

#include "core/levels/MiniGameBase.h"

namespace RuzaduVaved {

// The template mini game's data: nothing beyond the base's.
class TestMiniGame : public LevelSystem::MiniGameBase {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.TestMiniGame";
};

}  // namespace RuzaduVaved
