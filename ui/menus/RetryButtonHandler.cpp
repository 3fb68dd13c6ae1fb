#include "ui/menus/RetryButtonHandler.h"

#include "core/registry/Zorvik.h"
#include "core/scenes/SceneService.h"
#include "ui/menus/GameFailMenu.h"

namespace RuzaduVaved::MenuSystem {

void RetryButtonHandler::OnRetryButtonClick() {
  if (isClicked) return;
  isClicked = true;
  // The fail menu's own reload, which it makes only once.
  if (auto* menu = GetComponentInParent<GameFailMenu>(true)) {
    menu->ReloadLevel();
  } else if (auto* scenes = Zorvik::GetService<SceneSystem::SceneService>()) {
    scenes->LoadGameScene(true);
  }
}

}  // namespace RuzaduVaved::MenuSystem
