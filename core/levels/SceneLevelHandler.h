#pragma once

#include <string_view>

#include "core/levels/LevelHandlerBase.h"
#include "core/levels/SceneLevel.h"

namespace RuzaduVaved::LevelSystem {

// The level handler of a scene level whose mini games need nothing of their level: it only
// logs its lifecycle.
class SceneLevelHandler : public LevelHandlerBase<SceneLevel> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.LevelSystem.SceneLevelHandler";

 protected:
  void Init() override;
  void LevelStarted() override;
  void LevelCompleted(bool isFail) override;
};

}  // namespace RuzaduVaved::LevelSystem
