#pragma once

#include <optional>
#include <string>

namespace autoplay {

// What a player reads off the screen: the money counter and the home menu's level label.
class ScreenReading {
 public:
  // The counter's text ("1,250"), or empty when no counter is shown.
  static std::string MoneyText();
  // The counter's amount, its digits read as one number; nothing when no counter is shown.
  static std::optional<long long> Money();
  // The home menu's "Level N" label, or empty.
  static std::string LevelText();
};

}  // namespace autoplay
