#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/levels/MiniGameBase.h"

namespace RuzaduVaved::FootballKick {

// The field-goal kick's data: the caption of each attempt.
class FootballKickMiniGame : public LevelSystem::MiniGameBase {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FootballKick.FootballKickMiniGame";

  // The caption of attempt `index`; empty, with a log line, when the list has none for it.
  std::string GetCurrentText(int index) const;

  // Attempt i shows entry i; the mini game needs three.
  std::vector<std::string> orderText;
};

}  // namespace RuzaduVaved::FootballKick
