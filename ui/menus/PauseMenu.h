#pragma once

#include <string_view>

#include "ui/menus/BaseMenu.h"

namespace RuzaduVaved::MenuSystem {

// The menu of the paused game; its content is template data.
class PauseMenu : public BaseMenu {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.MenuSystem.PauseMenu";
};

}  // namespace RuzaduVaved::MenuSystem
