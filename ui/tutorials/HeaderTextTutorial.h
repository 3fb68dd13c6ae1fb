#pragma once

#include <string_view>

#include "ui/tutorials/BaseTextTutorial.h"

namespace RuzaduVaved::TutorialSystem {

// The header banner of a level or a mini game, in capitals.
class HeaderTextTutorial : public BaseTextTutorial {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.TutorialSystem.HeaderTextTutorial";

  HeaderTextTutorial() = default;
  HeaderTextTutorial(const HeaderTextTutorial& other) = default;

 protected:
  std::string Displayed(const std::string& value) const override;
};

}  // namespace RuzaduVaved::TutorialSystem
