#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/game/IMenuService.h"
#include "core/registry/BaseService.h"
#include "core/registry/Zorvik.h"
#include "engine/core/Ref.h"
#include "ui/panels/IMenu.h"

namespace engine {
class Canvas;
}

namespace RuzaduVaved::MenuSystem {

// Shows the menu of each game state, hiding the visible menus first. The menus are the panels
// of the panel service that are menus; the service lives on the menu canvas.
class MenuService : public BaseService<MenuService>, public GameSystem::IMenuService {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.MenuSystem.MenuService";

  int ExecutionOrder() const override { return -99; }
  void Initialize() override;

  engine::Canvas* Canvas();
  // The registered panels that are menus, in registration order (a new list).
  std::vector<PanelSystem::IMenu*> Menus() const;
  PanelSystem::IMenu* CurrentMenu() const { return currentMenu.get(); }
  void CurrentMenu(PanelSystem::IMenu* menu) { currentMenu = menu; }

  // The last menu that is a T, or null.
  template <class T>
  T* Get() const {
    std::vector<PanelSystem::IMenu*> all = Menus();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      if (T* found = dynamic_cast<T*>(*it)) return found;
    }
    return nullptr;
  }
  // Hides the visible menus (when `hideAll`), then the T appears. A menu still appearing stays.
  template <class T>
  void Show(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt,
            bool hideAll = true) {
    if (hideAll) HideAll(false);
    if (T* menu = Get<T>()) {
      menu->Appear(delay, duration);
    } else {
      NoMenu(FullTypeName<T>());
    }
  }
  template <class T>
  void Hide(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) {
    if (T* menu = Get<T>()) {
      menu->Disappear(delay, duration);
    } else {
      NoMenu(FullTypeName<T>());
    }
  }
  template <class T>
  bool IsVisible() const {
    T* menu = Get<T>();
    return menu && menu->IsVisible();
  }
  bool IsAnyVisible() const;
  // Every visible menu disappears; every menu when `forceHide`.
  void HideAll(bool forceHide);
  static bool IsNull(const PanelSystem::IMenu* menu);

  // The game service's view: the menu of a game state.
  void ShowMenu(GameSystem::GameMenu menu, std::optional<float> delay, std::optional<float> duration,
                bool hideAll) override;

 private:
  static void NoMenu(std::string_view typeName);

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<PanelSystem::IMenu> currentMenu;
};

}  // namespace RuzaduVaved::MenuSystem
