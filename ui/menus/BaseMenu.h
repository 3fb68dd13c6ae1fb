#pragma once

#include "ui/panels/BasePanel.h"
#include "ui/panels/IMenu.h"

namespace RuzaduVaved::MenuSystem {

// A full-screen panel that belongs to one game state; the menu service shows one at a time.
class BaseMenu : public PanelSystem::BasePanel, public virtual PanelSystem::IMenu {
 public:
  BaseMenu() = default;
  BaseMenu(const BaseMenu& other) = default;
};

}  // namespace RuzaduVaved::MenuSystem
