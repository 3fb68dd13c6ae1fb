/*
 * Starts the level from the home screen and swaps that screen with the upgrade view. A press, the
 * automatic start and the forced start meet in StartGame, where `started` lets the first one
 * through. Start wires the buttons and launches the timed starts, PreAppear looks up the upgrade
 * menu and the portrait service, and AppearUpgradeUI and DisappearUpgradeUI hide and restore the
 * home elements around the view.
 */
#include "ui/menus/HomeMenu.h"

#include "core/game/GameService.h"
#include "core/levels/LevelBase.h"
#include "core/levels/LevelService.h"
#include "core/registry/Zorvik.h"
#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/facade/ZorvikFramework.h"
#include "ui/buttons/DefaultButton.h"
#include "ui/menus/ICharacterObjectUpgradeMenu.h"
#include "ui/menus/IFitnessButtonController.h"
#include "ui/menus/IPortraitService.h"
#include "ui/menus/MenuService.h"
#include "ui/popups/CharacterProfilePopup.h"
#include "ui/popups/PopupService.h"

namespace RuzaduVaved::MenuSystem {

// Acts only on a component: null or another kind of object fails the cast and is ignored, so
// callers can pass an unset reference.
void HomeMenu::SetObjectActive(engine::Object* thing, bool active) const {
  if (auto* component = dynamic_cast<engine::Component*>(thing)) component->gameObject()->SetActive(active);
}

void HomeMenu::Start() {
  BaseMenu::Start();
  if (backgroundButton) backgroundButton->OnPointerDownEvent().AddListener(this, &HomeMenu::OnPlayButtonClick);
  if (playButton) playButton->OnPointerDownEvent().AddListener(this, &HomeMenu::OnPlayButtonClick);
  if (autoStartGame) autoStart = engine::Run(this, AutoStart());
  if (fitnessButtonController) fitnessButtonController->Init();
  auto* levels = Zorvik::GetService<LevelSystem::LevelService>();
  // Disappear leads to PreDisappear, which stops the automatic start launched above. With the
  // default delays that one would fire after 0.1 s, ahead of the forced start's 0.25 s.
  if (levels && levels->FitnessButtonClickedControl) {
    Disappear(std::nullopt, 0.0f);
    forcedStart = true;
    // The handle isn't kept, so CancelAutoStart doesn't stop this task; if a press comes first,
    // its later StartGame call returns at `started`.
    engine::Run(this, ForcedStart());
  }
}

engine::Task<> HomeMenu::AutoStart() {
  co_await engine::EndOfFrame();
  co_await engine::Delay(autoStartDelay);
  StartGame();
}

engine::Task<> HomeMenu::ForcedStart() {
  co_await engine::EndOfFrame();
  co_await engine::Delay(kForcedStartDelay);
  StartGame();
}

void HomeMenu::Appear(std::optional<float> delay, std::optional<float> duration) {
  // The shorter Appear overloads of BasePanel forward to this one, so they are refused too.
  // Nothing in this class clears the flag again.
  if (forcedStart) return;
  BaseMenu::Appear(delay, duration);
}

void HomeMenu::PreAppear() {
  BaseMenu::PreAppear();
  auto* levels = Zorvik::GetService<LevelSystem::LevelService>();
  LevelSystem::LevelBase* level = levels ? levels->CurrentLevel() : nullptr;
  if (level && level->GameType() == LevelSystem::GameType::VIP) {
    // The VIP level popup offers this level instead.
    if (playButton) playButton->gameObject()->SetActive(false);
    // Scaled to zero, not deactivated: DisappearUpgradeUI sets this object active again, and the
    // strip still stays unseen.
    if (levelNumberPanelController) levelNumberPanelController->transform()->SetLocalScale(engine::Vector3::zero());
  }
  characterObjectUpgradeMenu = UpgradeMenu();
  portraitService = Portrait();
  // Without an upgrade menu in the scene the button would lead nowhere.
  if (upgradeButton && !characterObjectUpgradeMenu) upgradeButton->gameObject()->SetActive(false);
}

void HomeMenu::PreDisappear() {
  BaseMenu::PreDisappear();
  CancelAutoStart();
}

void HomeMenu::CancelAutoStart() { autoStart.Stop(); }

void HomeMenu::OnPlayButtonClick() {
  if (backgroundButton) backgroundButton->OnPointerDownEvent().RemoveAllListeners();
  if (playButton) playButton->OnPointerDownEvent().RemoveAllListeners();
  CancelAutoStart();
  StartGame();
}

void HomeMenu::StartGame() {
  if (started) return;
  // Set before the game service is called, so a call that comes back here during the start returns
  // at once.
  started = true;
  CancelAutoStart();
  if (auto* game = Zorvik::GetService<GameSystem::GameService>()) game->StartGame();
  DisappearUpgradeUI();
}

void HomeMenu::OnProfileButtonClicked() {
  auto* popups = Zorvik::GetService<PopupSystem::PopupService>();
  if (!popups) return;
  if (auto* popup = popups->Create<PopupSystem::CharacterProfilePopup>()) popup->Appear();
}

ICharacterObjectUpgradeMenu* HomeMenu::UpgradeMenu() {
  auto* menus = Zorvik::HasService<MenuService>() ? Zorvik::GetService<MenuService>() : nullptr;
  return menus ? menus->Get<ICharacterObjectUpgradeMenu>() : nullptr;
}

IPortraitService* HomeMenu::Portrait() {
  if (!portraitService) portraitService = engine::Object::FindObjectOfType<IPortraitService>();
  return portraitService.get();
}

DefaultButton* HomeMenu::CloseButton() const {
  auto* menus = Zorvik::HasService<MenuService>() ? Zorvik::GetService<MenuService>() : nullptr;
  ICharacterObjectUpgradeMenu* upgrade = menus ? menus->Get<ICharacterObjectUpgradeMenu>() : nullptr;
  return upgrade ? upgrade->CloseButton() : nullptr;
}

void HomeMenu::AppearUpgradeUI() {
  auto* game = Zorvik::GetService<GameSystem::GameService>();
  if (game && game->IsGamePlaying()) return;
  if (!characterObjectUpgradeMenu) characterObjectUpgradeMenu = UpgradeMenu();
  ICharacterObjectUpgradeMenu* upgrade = characterObjectUpgradeMenu.get();
  if (!upgrade) return;
  Framework::ZorvikFramework::ReadyToShowRating(true);
  if (levelNumberPanelController) levelNumberPanelController->gameObject()->SetActive(false);
  if (levelTextCG) engine::Tweens::Fade(levelTextCG.get(), 0.0f, kLevelTextFade);
  if (upgradeButton) upgradeButton->gameObject()->SetActive(false);
  if (profileButton) profileButton->gameObject()->SetActive(false);
  // The render character has to exist before FindUpgradeableControllers, which builds the screen
  // for it; Appear then shows the finished screen.
  if (IPortraitService* portrait = Portrait()) portrait->InstantiateRenderCharacter();
  upgrade->FindUpgradeableControllers();
  upgrade->Appear();
  // The interface doesn't derive from engine::Object, so this casts across to the object that
  // implements it.
  SetObjectActive(dynamic_cast<engine::Object*>(fitnessButtonController.get()), false);
  if (engine::CanvasGroup* group = upgrade->CanvasGroup()) group->SetBlocksRaycasts(true);
}

// StartGame calls this too, whether or not the upgrade view was open, so each step has to work on
// a home screen that is already restored.
void HomeMenu::DisappearUpgradeUI() {
  if (levelNumberPanelController) levelNumberPanelController->gameObject()->SetActive(true);
  if (levelTextCG) engine::Tweens::Fade(levelTextCG.get(), 1.0f, kLevelTextFade);
  ICharacterObjectUpgradeMenu* upgrade = characterObjectUpgradeMenu ? characterObjectUpgradeMenu.get() : UpgradeMenu();
  if (upgradeButton && upgrade) upgradeButton->gameObject()->SetActive(true);
  if (profileButton) profileButton->gameObject()->SetActive(true);
  if (upgrade) {
    // Raycasts go off at once, so the closing view doesn't take presses meant for the home buttons
    // while it disappears.
    if (engine::CanvasGroup* group = upgrade->CanvasGroup()) group->SetBlocksRaycasts(false);
    upgrade->Disappear();
  }
  if (IPortraitService* portrait = Portrait()) portrait->DestroyRenderCharacter();
  SetObjectActive(dynamic_cast<engine::Object*>(fitnessButtonController.get()), true);
}

}  // namespace RuzaduVaved::MenuSystem
