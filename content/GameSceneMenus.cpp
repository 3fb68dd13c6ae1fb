/*
 * Switches between the menu screens and turns the button actions into calls to the game, currency
 * and scene services. Each service is looked up when needed and may be absent. The flags `played`,
 * `paid` and `reloading` let an action through once; nothing here resets them.
 */
#include "content/GameSceneMenus.h"

#include <string>

#include "core/currency/CurrencyService.h"
#include "core/game/GameService.h"
#include "core/levels/LevelService.h"
#include "core/registry/Zorvik.h"
#include "core/scenes/SceneService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace content {

using RuzaduVaved::Zorvik;
using RuzaduVaved::GameSystem::GameMenu;

// Gives null for a menu that has no screen here, which callers have to check.
engine::GameObject* GameSceneMenus::Screen(GameMenu menu) const {
  switch (menu) {
    case GameMenu::Home: return home.get();
    case GameMenu::GamePlay: return gamePlay.get();
    case GameMenu::Pause: return pause.get();
    case GameMenu::GameWon: return won.get();
    case GameMenu::GameFail: return fail.get();
  }
  return nullptr;
}

void GameSceneMenus::ShowMenu(GameMenu menu, std::optional<float>, std::optional<float>, bool hideAll) {
  if (hideAll) {
    for (GameMenu other : {GameMenu::Home, GameMenu::GamePlay, GameMenu::Pause, GameMenu::GameWon, GameMenu::GameFail}) {
      if (engine::GameObject* screen = Screen(other)) screen->SetActive(false);
    }
  }
  auto* levels = Zorvik::GetService<RuzaduVaved::LevelSystem::LevelService>();
  // The level number counts from zero: 4 shows as "LEVEL 5". Without a level service the label
  // reads "LEVEL 1".
  std::string level = "LEVEL " + std::to_string(levels ? levels->CurrentLevelNumber() + 1 : 1);
  if (homeLevelLabel) homeLevelLabel->SetText(level);
  if (playLevelLabel) playLevelLabel->SetText(level);
  if (engine::GameObject* screen = Screen(menu)) screen->SetActive(true);
}

void GameSceneMenus::Play() {
  if (played) return;
  played = true;
  if (auto* game = Zorvik::GetService<RuzaduVaved::GameSystem::GameService>()) game->StartGame();
}

void GameSceneMenus::Continue() {
  // Testing `reloading` as well means that nothing is paid once a retry has begun.
  if (paid || reloading) return;
  paid = true;
  // A won level pays into "Money": the coins fly from the button to the counter, then the next
  // level loads.
  auto* currencies = Zorvik::GetService<RuzaduVaved::CurrencySystem::CurrencyService>();
  auto money = currencies ? currencies->GetCurrency("Money") : nullptr;
  // Without the currency there are no coins to wait for, so the next level loads at once.
  if (!money) {
    Reload();
    return;
  }
  // The callback holds a Ref and tests it, since the menus may be gone by the time the coins
  // arrive.
  engine::Ref<GameSceneMenus> self(this);
  money->AddCurrency(currencies->CurrencyAmountPerLevel(), kContinueButtonPosition, [self] {
    if (self) self->Reload();
  });
}

void GameSceneMenus::Retry() { Reload(); }

void GameSceneMenus::Reload() {
  // Retry and Continue both end here, so whichever comes first triggers the only load.
  if (reloading) return;
  reloading = true;
  if (auto* scenes = Zorvik::GetService<RuzaduVaved::SceneSystem::SceneService>()) scenes->LoadGameScene(true);
}

}  // namespace content
