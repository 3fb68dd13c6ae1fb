#pragma once

#include <string_view>

#include "core/levels/LevelHandlerBase.h"
#include "core/levels/TemplateLevel.h"

namespace RuzaduVaved::LevelSystem {

// The level handler of a template level whose mini games need nothing of their level: it only
// logs its lifecycle.
class TemplateLevelHandler : public LevelHandlerBase<TemplateLevel> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.LevelSystem.TemplateLevelHandler";

 protected:
  void Init() override;
  void LevelStarted() override;
  void LevelCompleted(bool isFail) override;
};

}  // namespace RuzaduVaved::LevelSystem
