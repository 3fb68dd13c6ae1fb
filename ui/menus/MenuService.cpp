/*
 * Finds menus among the registered panels and shows the one that belongs to a game state. No list
 * of menus is kept: Menus filters the panel service's panels on each call, and Get, HideAll and
 * IsAnyVisible work on that result. ShowMenu turns a state into a menu type for Show, which hides
 * first and looks up second, so a missing menu is logged after the others were told to go.
 */
#include "ui/menus/MenuService.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "ui/menus/GameFailMenu.h"
#include "ui/menus/GamePlayMenu.h"
#include "ui/menus/GameWonMenu.h"
#include "ui/menus/HomeMenu.h"
#include "ui/menus/PauseMenu.h"
#include "ui/panels/PanelService.h"

namespace RuzaduVaved::MenuSystem {

void MenuService::Initialize() {
  BaseService::Initialize();
  canvas = GetComponent<engine::Canvas>();
}

engine::Canvas* MenuService::Canvas() {
  if (!canvas) canvas = GetComponent<engine::Canvas>();
  return canvas.get();
}

std::vector<PanelSystem::IMenu*> MenuService::Menus() const {
  std::vector<PanelSystem::IMenu*> menus;
  if (!Zorvik::HasService<PanelSystem::PanelService>()) return menus;
  for (const auto& panel : Zorvik::GetService<PanelSystem::PanelService>()->Panels()) {
    // An empty ref casts to null and is skipped like a panel that isn't a menu.
    if (auto* menu = dynamic_cast<PanelSystem::IMenu*>(panel.get())) menus.push_back(menu);
  }
  return menus;
}

bool MenuService::IsAnyVisible() const {
  for (PanelSystem::IMenu* menu : Menus()) {
    if (menu->IsVisible()) return true;
  }
  return false;
}

void MenuService::HideAll(bool forceHide) {
  for (PanelSystem::IMenu* menu : Menus()) {
    // A menu already on its way out still counts as visible; BasePanel ignores the second
    // Disappear.
    if (forceHide || menu->IsVisible()) menu->Disappear();
  }
}

bool MenuService::IsNull(const PanelSystem::IMenu* menu) {
  // The interface pointer alone can't tell whether the menu was destroyed, so the engine object
  // behind it is asked.
  return menu == nullptr || !engine::IsAlive(dynamic_cast<const engine::Object*>(menu));
}

void MenuService::ShowMenu(GameSystem::GameMenu menu, std::optional<float> delay, std::optional<float> duration,
                           bool hideAll) {
  using GameSystem::GameMenu;
  switch (menu) {
    case GameMenu::Home: Show<HomeMenu>(delay, duration, hideAll); break;
    case GameMenu::GamePlay: Show<GamePlayMenu>(delay, duration, hideAll); break;
    case GameMenu::Pause: Show<PauseMenu>(delay, duration, hideAll); break;
    case GameMenu::GameWon: Show<GameWonMenu>(delay, duration, hideAll); break;
    case GameMenu::GameFail: Show<GameFailMenu>(delay, duration, hideAll); break;
  }
}

void MenuService::NoMenu(std::string_view typeName) {
  engine::Log::Error("MenuService: there is no menu of type " + std::string(typeName) + " in the scene");
}

}  // namespace RuzaduVaved::MenuSystem
