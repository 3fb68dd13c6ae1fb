/*
 * Fills the popup from a level and guards its two exits, playing after a rewarded video or
 * skipping the level. Init sets the texts and picture, PreAppear starts the delayed entry of the
 * give-up button, and both click handlers share isClicked, so a tap on one button shuts out the
 * other. A video that isn't completed lifts the guard again.
 */
#include "ui/popups/VIPLevelPopup.h"

#include "core/game/GameService.h"
#include "core/levels/LevelBase.h"
#include "core/registry/Zorvik.h"
#include "core/scenes/SceneService.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/facade/ZorvikFramework.h"
#include "ui/popups/RewardedVideoExtras.h"
#include "ui/buttons/DefaultButton.h"

namespace RuzaduVaved::PopupSystem {

VIPLevelPopup::VIPLevelPopup() { loseItParams.SetEase(engine::Ease::OutBack); }

void VIPLevelPopup::OnCloned(const engine::CloneMap& map) {
  BasePopup::OnCloned(map);
  // The copied references still point into the source popup; Remap turns them to the matching
  // objects of this copy.
  vipLight = map.Remap(vipLight.get());
  headerText = map.Remap(headerText.get());
  explanation = map.Remap(explanation.get());
  levelImage = map.Remap(levelImage.get());
  loseItButton = map.Remap(loseItButton.get());
  // A copy starts with no animation and no tap of its own.
  loseItSequence = engine::Sequence();
  isClicked = false;
}

void VIPLevelPopup::Init(LevelSystem::LevelBase* level) {
  if (headerText) headerText->SetText(level ? level->Header() : std::string());
  if (explanation) explanation->SetText(level ? level->Explanation() : std::string());
  // A level without a picture keeps the template's.
  if (levelImage && level && level->LevelSprite()) levelImage->SetSprite(level->LevelSprite());
}

void VIPLevelPopup::PreAppear() {
  BasePopup::PreAppear();
  AppearLoseItButton();
}

void VIPLevelPopup::AppearLoseItButton() {
  // A second appearance would otherwise leave two sequences scaling the same button.
  loseItSequence.Kill();
  if (!loseItButton) return;
  engine::Transform* button = loseItButton->transform();
  loseItSequence = engine::Tweens::Sequence();
  loseItSequence.SetTarget(button);
  // With the default 2.0 s delay and 0.3 s duration the button reaches full size 2.3 s after the
  // start, overshooting slightly on the way because of OutBack.
  loseItSequence.AppendCallback([button] { button->SetLocalScale(engine::Vector3::zero()); })
      .AppendInterval(appearDelay)
      .Append(engine::Tweens::Scale(button, 1.0f, appearDuration).Apply(loseItParams));
  // Hidden from this frame on, not only from the sequence's first step.
  button->SetLocalScale(engine::Vector3::zero());
}

void VIPLevelPopup::ClickPlayButton() {
  if (isClicked) return;
  isClicked = true;
  // The video can outlast the popup, so the callback holds a Ref and checks it before the call.
  engine::Ref<VIPLevelPopup> self(this);
  Framework::ZorvikFramework::ShowRewardedVideo(
      kPlacement,
      [self](bool completed) {
        if (self) self->OnRewardedVideo(completed);
      },
      RewardedVideoExtras::ForCurrentLevel());
}

void VIPLevelPopup::OnRewardedVideo(bool completed) {
  // After a completed video the guard stays, so the level starts only once.
  if (!completed) {
    isClicked = false;
    return;
  }
  Disappear();
  if (auto* game = Zorvik::GetService<GameSystem::GameService>()) game->StartGame();
}

void VIPLevelPopup::ClickLoseItButton() {
  if (isClicked) return;
  isClicked = true;
  if (!Zorvik::HasService<GameSystem::GameService>()) return;
  Zorvik::GetService<GameSystem::GameService>()->SkipGame();
  if (auto* scenes = Zorvik::GetService<SceneSystem::SceneService>()) scenes->LoadGameScene(true);
}

void VIPLevelPopup::DisableVIPLight() {
  if (!vipLight) return;
  // Tweens may target the transform or another component, so both are killed before the light goes
  // inactive.
  engine::Tweens::Kill(vipLight->transform());
  for (engine::Component* component : vipLight->GetComponents<engine::Component>()) engine::Tweens::Kill(component);
  vipLight->SetActive(false);
}

}  // namespace RuzaduVaved::PopupSystem
