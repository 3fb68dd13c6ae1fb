/*
 * Drives a level's canvas from three sources: the level handler's events, the game state and two
 * buttons of the home menu. Initialize subscribes to the level handler and the buttons until
 * OnDestroy, while the game state is followed only between OnEnable and OnDisable. Visibility and
 * input both go through SetCanvasState, called directly or from the two fades. Header texts are
 * created through the tutorial service, and the last one is remembered so that it can be hidden.
 */
#include "core/levels/canvas/LevelCanvasHandler.h"

#include "core/game/GameService.h"
#include "core/levels/LevelBase.h"
#include "core/levels/MiniGameBase.h"
#include "core/registry/Zorvik.h"
#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "ui/buttons/DefaultButton.h"
#include "ui/menus/HomeMenu.h"
#include "ui/menus/MenuService.h"
#include "ui/tutorials/HeaderTextTutorial.h"
#include "ui/tutorials/HeaderTextTutorialPosition.h"
#include "ui/tutorials/TutorialService.h"

namespace RuzaduVaved::LevelSystem {

using GameSystem::GameService;
using GameSystem::GameState;

MenuSystem::MenuService* LevelCanvasHandler::MenuService() {
  // The reference turns false once the service is destroyed, so the next call fetches the new one.
  if (!_menuService) _menuService = Zorvik::GetService<MenuSystem::MenuService>();
  return _menuService.get();
}

MenuSystem::HomeMenu* LevelCanvasHandler::HomeMenu() {
  MenuSystem::MenuService* menus = MenuService();
  return menus ? menus->Get<MenuSystem::HomeMenu>() : nullptr;
}

void LevelCanvasHandler::OnEnable() {
  if (auto* game = Zorvik::GetService<GameService>()) {
    // Dropping the old token first keeps a repeated enable from leaving two subscriptions, which
    // would run the handler twice per state change.
    game->OnGameStateChanged.Unsubscribe(gameStateToken);
    gameStateToken = game->OnGameStateChanged.Subscribe(this, &LevelCanvasHandler::GameStateChanged);
  }
}

void LevelCanvasHandler::OnDisable() {
  // HasService asks only the registry. GetService alone would search the scenes for a missing
  // service and could initialise one while this object is being shut down.
  if (Zorvik::HasService<GameService>()) Zorvik::GetService<GameService>()->OnGameStateChanged.Unsubscribe(gameStateToken);
  gameStateToken = {};
}

void LevelCanvasHandler::Initialize(ILevelHandler<LevelBase>* levelHandler) {
  _levelHandler = levelHandler;
  _canvas = GetComponent<engine::Canvas>();
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  _headerTextTutorialPosition = GetComponentInChildren<TutorialSystem::HeaderTextTutorialPosition>(true);
  if (levelHandler) {
    levelStartToken = levelHandler->OnLevelStart().Subscribe(this, &LevelCanvasHandler::LevelStarted);
    miniGameStartToken = levelHandler->OnMiniGameStart().Subscribe(this, &LevelCanvasHandler::MiniGameStarted);
    levelCompleteToken = levelHandler->OnLevelComplete().Subscribe(this, &LevelCanvasHandler::LevelCompleted);
    LevelBase* level = levelHandler->Level();
    // The text is handed over by value because the coroutine uses it after this call has returned.
    // A missing level gives an empty text, which shows no header.
    engine::Run(this, ShowLevelHeaderLater(level ? level->HeaderText() : std::string()));
  }
  if (MenuSystem::HomeMenu* home = HomeMenu()) {
    // The buttons belong to the menu and may be clicked after this component is gone, so the
    // listeners hold a checked reference instead of a bare this.
    engine::Ref<LevelCanvasHandler> self(this);
    if ((upgradeButton = home->UpgradeButton())) {
      upgradeToken = upgradeButton->OnPointerClickEvent().AddListener([self] {
        if (self) self->SetCanvasState(false);
      });
    }
    if ((closeButton = home->CloseButton())) {
      closeToken = closeButton->OnPointerClickEvent().AddListener([self] {
        if (self) self->SetCanvasState(true);
      });
    }
  }
}

void LevelCanvasHandler::OnDestroy() {
  // The handler and the buttons can be destroyed before this canvas, so each is tested before its
  // subscriptions are removed.
  if (ILevelHandler<LevelBase>* handler = _levelHandler.get()) {
    handler->OnLevelStart().Unsubscribe(levelStartToken);
    handler->OnMiniGameStart().Unsubscribe(miniGameStartToken);
    handler->OnLevelComplete().Unsubscribe(levelCompleteToken);
  }
  if (upgradeButton) upgradeButton->OnPointerClickEvent().RemoveListener(upgradeToken);
  if (closeButton) closeButton->OnPointerClickEvent().RemoveListener(closeToken);
}

engine::Task<> LevelCanvasHandler::ShowLevelHeaderLater(std::string headerText) {
  // The unscaled delay runs out even while the game's time scale is 0.
  co_await engine::Delay(kHeaderDelay, engine::DelayType::Unscaled);
  TryShowHeaderText(headerText);
}

// Switches drawing and input together but leaves the alpha alone: after Disappear has taken it to
// 0, Appear is what fades it back to 1.
void LevelCanvasHandler::SetCanvasState(bool isEnabled) {
  if (_canvas) _canvas->SetEnabled(isEnabled);
  if (_canvasGroup) {
    _canvasGroup->SetBlocksRaycasts(isEnabled);
    _canvasGroup->SetInteractable(isEnabled);
  }
}

// Both fades carry the canvas group's instance ID, so starting one kills the other and they never
// pull the same alpha in opposite directions.
engine::TweenId LevelCanvasHandler::FadeId() const {
  return _canvasGroup ? engine::TweenId(_canvasGroup->GetInstanceID()) : engine::TweenId();
}

void LevelCanvasHandler::GameStateChanged(GameState state) {
  if (state == GameState::Won || state == GameState::Failed) Disappear();
}

void LevelCanvasHandler::Disappear() {
  engine::Tweens::Kill(FadeId());
  engine::Ref<LevelCanvasHandler> self(this);
  // The canvas is switched off at the end of the fade; doing it at the start would make it vanish
  // at once.
  engine::Tweens::Fade(_canvasGroup.get(), 0.0f, kFadeTime).SetId(FadeId()).OnComplete([self] {
    if (self) self->SetCanvasState(false);
  });
}

void LevelCanvasHandler::Appear() {
  engine::Tweens::Kill(FadeId());
  engine::Ref<LevelCanvasHandler> self(this);
  // Here the canvas goes on at the start, since a fade on a disabled canvas would not be seen.
  engine::Tweens::Fade(_canvasGroup.get(), 1.0f, kFadeTime).SetId(FadeId()).OnStart([self] {
    if (self) self->SetCanvasState(true);
  });
}

void LevelCanvasHandler::LevelStarted(int, ILevelHandler<LevelBase>*) {}

void LevelCanvasHandler::MiniGameStarted(int, IMiniGameHandler<MiniGameBase>* handler) {
  // The old header is hidden first, because showing a new one replaces the reference needed to
  // hide it.
  TryHideHeaderText();
  MiniGameBase* miniGame = handler ? handler->MiniGame() : nullptr;
  TryShowHeaderText(miniGame ? miniGame->HeaderText() : std::string());
  engine::Run(this, InputOnAfterFrames());
}

engine::Task<> LevelCanvasHandler::InputOnAfterFrames() {
  for (int i = 0; i < 3; ++i) co_await engine::EndOfFrame();
  SetCanvasState(true);
}

void LevelCanvasHandler::LevelCompleted(int, ILevelHandler<LevelBase>*, bool) { TryHideHeaderText(); }

void LevelCanvasHandler::TryShowHeaderText(const std::string& headerText) {
  // An empty text creates nothing and leaves the remembered header as it was.
  if (headerText.empty()) return;
  auto* tutorials = Zorvik::GetService<TutorialSystem::TutorialService>();
  TutorialSystem::HeaderTextTutorial* header =
      tutorials ? tutorials->Create<TutorialSystem::HeaderTextTutorial>() : nullptr;
  if (!header) return;
  if (_headerTextTutorialPosition) header->AppearPosition(_headerTextTutorialPosition->GetPosition());
  header->Text(headerText);
  header->Appear();
  _headerTextTutorial = header;
}

void LevelCanvasHandler::TryHideHeaderText() {
  if (_headerTextTutorial) _headerTextTutorial->Disappear();
}

}  // namespace RuzaduVaved::LevelSystem
