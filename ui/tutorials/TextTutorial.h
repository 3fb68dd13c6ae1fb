#pragma once

#include <string_view>

#include "ui/tutorials/BaseTextTutorial.h"

namespace RuzaduVaved::TutorialSystem {

// A plain text banner, its text as given.
class TextTutorial : public BaseTextTutorial {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.TutorialSystem.TextTutorial";

  TextTutorial() = default;
  TextTutorial(const TextTutorial& other) = default;
};

}  // namespace RuzaduVaved::TutorialSystem
