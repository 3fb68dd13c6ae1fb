#pragma once

#include <string_view>

#include "ui/tutorials/BaseHandTutorial.h"

namespace RuzaduVaved::TutorialSystem {

// A hand that taps: it presses and releases, then moves to the next position (the pause
// between taps) and taps again.
class TapHandTutorial : public BaseHandTutorial {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.TutorialSystem.TapHandTutorial";

  TapHandTutorial() = default;
  TapHandTutorial(const TapHandTutorial& other) = default;

  void SetDefaults() override;
  void PlayHandAnimation(bool isFirst) override;
};

}  // namespace RuzaduVaved::TutorialSystem
