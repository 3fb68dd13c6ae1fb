#pragma once

#include <optional>

namespace RuzaduVaved::GameSystem {

// The menu that belongs to a game state: HomeMenu, GamePlayMenu, PauseMenu, GameWonMenu and
// GameFailMenu of the menu service.
enum class GameMenu { Home, GamePlay, Pause, GameWon, GameFail };

// The menu service as the game service sees it; the menu component of the game scene
// implements it and the game service finds it there. ShowMenu is the menu service's Show of
// the menu type of `menu`: when `hideAll`, the visible menus are hidden first; then the menu
// appears (delay and duration absent: the menu's own).
class IMenuService {
 public:
  virtual ~IMenuService() = default;
  virtual void ShowMenu(GameMenu menu, std::optional<float> delay, std::optional<float> duration, bool hideAll) = 0;
};

}  // namespace RuzaduVaved::GameSystem
