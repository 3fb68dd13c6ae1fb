#pragma once

#include <string_view>

#include "core/levels/HandlerLog.h"
#include "core/levels/LevelHandlerBase.h"
#include "core/utilities/FlatUIColors.h"

namespace RuzaduVaved {

// A level handler that does nothing but log its lifecycle, as the handler `Self` (whose
// kTypeName names it in the lines). The template mini game's levels, and every level of a
// mini game that needs nothing of its level handler, derive from it.
template <class TLevel, class Self>
class LoggingLevelHandler : public LevelSystem::LevelHandlerBase<TLevel> {
 protected:
  void Init() override { Line("Init"); }
  void LevelStarted() override { Line("LevelStarted"); }
  void LevelCompleted(bool isFail) override {
    LevelSystem::HandlerLog::Completed(Self::kTypeName, "LevelCompleted", Id(), isFail,
                                       Utilities::FlatUIColors::Turquoise);
  }

 private:
  std::string_view Id() const {
    const TLevel* level = this->Level();
    return level ? std::string_view(level->ID()) : std::string_view();
  }
  void Line(std::string_view hook) const {
    LevelSystem::HandlerLog::Line(Self::kTypeName, hook, Id(), Utilities::FlatUIColors::Turquoise);
  }
};

}  // namespace RuzaduVaved
