#pragma once

#include <string_view>

#include "core/levels/MiniGameBase.h"

namespace RuzaduVaved::LevelSystem {

// A mini game with nothing of its own.
class DefaultMiniGame : public MiniGameBase {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.LevelSystem.DefaultMiniGame";
};

}  // namespace RuzaduVaved::LevelSystem
