#pragma once

#include <string_view>

#include "ui/menus/BaseMenu.h"

namespace RuzaduVaved::MenuSystem {

// The menu over the level while it is played; its content is template data.
class GamePlayMenu : public BaseMenu {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.MenuSystem.GamePlayMenu";
};

}  // namespace RuzaduVaved::MenuSystem
