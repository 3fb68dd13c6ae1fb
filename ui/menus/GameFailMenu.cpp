/*
 * Runs a timed fail screen in which the countdown, a retry and a skip video all end in
 * ReloadLevel. PreAppear starts two separate sequences, one for the countdown and one for the late
 * retry button, and PostDisappear kills both. The reload flag is the shared gate: the first caller
 * loads the scene and later ones change nothing.
 */
#include "ui/menus/GameFailMenu.h"

#include <string>

#include "core/game/GameService.h"
#include "core/registry/Zorvik.h"
#include "core/scenes/SceneService.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/facade/ZorvikFramework.h"
#include "ui/popups/RewardedVideoExtras.h"
#include "ui/menus/RetryButtonHandler.h"

namespace RuzaduVaved::MenuSystem {

void GameFailMenu::PreAppear() {
  BaseMenu::PreAppear();
  engine::Transform* retry = retryButton ? retryButton->transform() : nullptr;
  // Scaled to nothing so that the button can pop up after its delay.
  if (retry) retry->SetLocalScale(engine::Vector3::zero());

  countdown.Kill();
  countdown = engine::Tweens::Sequence();
  countdown.SetTarget(this);
  countdown.AppendInterval(kCountdownWait);
  if (countDownImage) {
    countdown.Append(engine::Tweens::FillAmount(countDownImage.get(), 0.0f, kCountdownDuration).SetEase(engine::Ease::Linear));
  } else {
    // Without an image the same time is waited, so the level still reloads after 0.5 + 5 = 5.5
    // seconds.
    countdown.AppendInterval(kCountdownDuration);
  }
  // The callback runs seconds later, so it holds a reference it can check instead of a bare
  // pointer.
  engine::Ref<GameFailMenu> self(this);
  countdown.AppendCallback([self] {
    if (self) self->CountdownEnded();
  });

  retryAppear.Kill();
  if (retry) {
    retryAppear = engine::Tweens::Sequence();
    retryAppear.SetTarget(retry).SetUpdate(true);
    retryAppear.AppendInterval(retryButtonAppearDelay)
        .Append(engine::Tweens::Scale(retry, 1.0f, kRetryScaleDuration).SetEase(engine::Ease::OutBack));
  }
}

void GameFailMenu::PostDisappear() {
  BaseMenu::PostDisappear();
  // Only this menu's own animations: a loading panel may be fading in at the same time.
  StopCountdown();
  retryAppear.Kill();
}

bool GameFailMenu::IsCountingDown() const { return countdown.IsActive() && !countdown.IsComplete(); }

void GameFailMenu::StopCountdown() { countdown.Kill(); }

void GameFailMenu::CountdownEnded() {
  // Buttons are locked before the reload, so no click comes in while the scene changes.
  for (auto& button : buttons) {
    if (button) button->SetInteractable(false);
  }
  ReloadLevel();
}

bool GameFailMenu::ReloadLevel() {
  StopCountdown();
  if (isReloading) return false;
  isReloading = true;
  if (auto* scenes = Zorvik::GetService<SceneSystem::SceneService>()) scenes->LoadGameScene(true);
  return true;
}

void GameFailMenu::OnClickSkipButton() {
  if (isClickedSkipButton || isReloading) return;
  isClickedSkipButton = true;
  // The video can outlast the countdown, which would otherwise reload the level behind it.
  StopCountdown();
  engine::Ref<GameFailMenu> self(this);
  Framework::ZorvikFramework::ShowRewardedVideo(
      kSkipPlacement,
      [self](bool completed) {
        if (self) self->OnSkipVideo(completed);
      },
      PopupSystem::RewardedVideoExtras::ForCurrentLevel());
}

void GameFailMenu::OnSkipVideo(bool completed) {
  // A reload may have begun while the video was open; skipping then would come too late for it.
  if (isReloading) return;
  // A skipped level counts as done, so the reload plays the next one; otherwise the same again.
  if (completed) {
    if (auto* game = Zorvik::GetService<GameSystem::GameService>()) game->SkipGame();
  }
  ReloadLevel();
}

}  // namespace RuzaduVaved::MenuSystem
