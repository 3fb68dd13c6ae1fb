/*
 * Turns touches on one item's button into a preview or an immediate change of body, and animates
 * the button and its stroke. Init binds the item and hooks up the touch events, and OnDestroy
 * unhooks them. A click on an ordinary item is raised to the tab content, which resets the whole
 * row before this button lights its own stroke. Releasing the finger raises a second event that
 * makes the tab content refresh its worn marks.
 */
#include "ui/upgrade/UpgradeableObjectPreviewButton.h"

#include "character/upgrades/CharacterUpgradeService.h"
#include "character/upgrades/UpgradeableObjectController.h"
#include "core/registry/Zorvik.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "ui/buttons/DefaultButton.h"
#include "ui/menus/MenuService.h"
#include "ui/upgrade/CharacterObjectUpgradeMenu.h"
#include "ui/upgrade/UpgradeableObjectTabContent.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonSelected.h"

namespace RuzaduVaved {

// Redirects the editor references through the clone map, so that a clone drives its own button and
// images and not those of its template.
void UpgradeableObjectPreviewButton::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  previewButton = map.Remap(previewButton.get());
  previewImage = map.Remap(previewImage.get());
  previewStroke = map.Remap(previewStroke.get());
  inUseImage = map.Remap(inUseImage.get());
}

void UpgradeableObjectPreviewButton::SetUpgradeDetails(Controller* controller, Item item) {
  upgradeableObjectController = controller;
  upgradeableObject = std::move(item);
}

void UpgradeableObjectPreviewButton::Init(Controller* controller, Item item, UpgradeableObjectTabContent* owner) {
  SetUpgradeDetails(controller, std::move(item));
  tabContent = owner;
  if (previewButton) {
    previewButton->OnPointerClickEvent().AddListener(this, &UpgradeableObjectPreviewButton::OnPreviewButtonPressed);
    previewButton->OnPointerDownEvent().AddListener(this, &UpgradeableObjectPreviewButton::OnFingerDown);
    previewButton->OnPointerUpEvent().AddListener(this, &UpgradeableObjectPreviewButton::OnFingerUp);
  }
  // The owner is optional; without one, releasing the finger only plays the animation.
  if (owner) OnFingerUpEvent.Subscribe(owner, &UpgradeableObjectTabContent::FindActivePreviewButtons);
  UpdateUI();
}

void UpgradeableObjectPreviewButton::OnDestroy() {
  if (previewButton) {
    previewButton->OnPointerClickEvent().RemoveListener(this, &UpgradeableObjectPreviewButton::OnPreviewButtonPressed);
    previewButton->OnPointerDownEvent().RemoveListener(this, &UpgradeableObjectPreviewButton::OnFingerDown);
    previewButton->OnPointerUpEvent().RemoveListener(this, &UpgradeableObjectPreviewButton::OnFingerUp);
  }
  if (tabContent) OnFingerUpEvent.Unsubscribe(tabContent.get(), &UpgradeableObjectTabContent::FindActivePreviewButtons);
}

void UpgradeableObjectPreviewButton::UpdateUI() {
  if (previewImage && upgradeableObject) previewImage->SetSprite(upgradeableObject->previewSprite);
  // A fresh button starts unselected, its stroke fading to zero.
  SetPreviewState(false);
}

void UpgradeableObjectPreviewButton::SetPreviewState(bool isSelected) {
  if (!previewStroke) return;
  engine::Transform* stroke = previewStroke->transform();
  if (isSelected) {
    // A press has usually just started a fade-out on this stroke through the row reset, so running
    // tweens are stopped before the fade-in. The scale is set back to 1 because a punch stopped
    // halfway would leave its offset behind and the next one would start from there.
    engine::Tweens::Kill(stroke);
    engine::Tweens::Kill(previewStroke.get());
    stroke->SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::Tweens::Fade(previewStroke.get(), 1.0f, 0.2f);
    engine::Tweens::PunchScale(stroke, {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1.0f);
  } else {
    engine::Tweens::Fade(previewStroke.get(), 0.0f, 0.2f);
  }
}

void UpgradeableObjectPreviewButton::OnPreviewButtonPressed() {
  // A body goes straight to the upgrade service and raises no press event, so the tab content
  // neither records the press nor scrolls for it.
  if (isBodyPreview) {
    if (auto* upgrades = Zorvik::GetService<UpgradeSystem::CharacterUpgradeService>()) {
      upgrades->UpgradeCharacterObject(upgradeableObject);
    }
    currentUpgradedBody = upgradeableObject;
    if (tabContent) tabContent->ResetPreviewButtons();
  } else {
    OnPreviewButtonPressedEvent.Raise(this);
    auto* menus = Zorvik::HasService<MenuSystem::MenuService>() ? Zorvik::GetService<MenuSystem::MenuService>() : nullptr;
    CharacterObjectUpgradeMenu* menu = menus ? menus->Get<CharacterObjectUpgradeMenu>() : nullptr;
    if (menu && menu->upgradeButtonSelected) menu->upgradeButtonSelected->isRemoved = false;
  }
  // Must come last: both branches can reset every stroke in the row, this one included.
  SetPreviewState(true);
}

// The instance id keeps the tweens of different buttons apart: instance 42 uses
// "42_buttonanimation". The stroke's tweens carry no id, so killing by this one leaves them
// running.
std::string UpgradeableObjectPreviewButton::AnimationId() const {
  return std::to_string(GetInstanceID()) + "_buttonanimation";
}

void UpgradeableObjectPreviewButton::OnFingerDown() {
  engine::Tweens::Kill(AnimationId());
  engine::Tweens::Scale(transform(), 0.9f, 0.1f).SetEase(engine::Ease::InOutSine).SetId(AnimationId());
}

void UpgradeableObjectPreviewButton::OnFingerUp() {
  // Stops a press animation still under way, so a quick tap does not leave two tweens pulling the
  // scale towards 0.9 and 1.
  engine::Tweens::Kill(AnimationId());
  engine::Tweens::Scale(transform(), 1.0f, 0.1f).SetEase(engine::Ease::OutBack).SetId(AnimationId());
  OnFingerUpEvent.Raise();
}

void UpgradeableObjectPreviewButton::EnableInUseImage(bool isInUse) {
  // Hides the mark by scaling it to zero, which leaves its object active.
  if (inUseImage) inUseImage->transform()->SetLocalScale(isInUse ? engine::Vector3(1.0f, 1.0f, 1.0f) : engine::Vector3(0.0f, 0.0f, 0.0f));
}

}  // namespace RuzaduVaved
