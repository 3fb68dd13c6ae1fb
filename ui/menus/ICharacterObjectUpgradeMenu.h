#pragma once

#include <string_view>

#include "ui/panels/IMenu.h"

namespace RuzaduVaved {
class DefaultButton;
}

namespace RuzaduVaved::MenuSystem {

// The upgrade menu (the wardrobe) as the home menu opens and closes it; the upgrade menu, a
// menu of its own, implements it.
class ICharacterObjectUpgradeMenu : public virtual PanelSystem::IMenu {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.MenuSystem.CharacterObjectUpgradeMenu";

  // Builds the screen for the portrait service's current render character.
  virtual void FindUpgradeableControllers() = 0;
  virtual DefaultButton* CloseButton() const = 0;
};

}  // namespace RuzaduVaved::MenuSystem
