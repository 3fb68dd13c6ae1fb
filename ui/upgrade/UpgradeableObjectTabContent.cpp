/*
 * Builds a row of preview buttons for a category and its additional categories, and coordinates
 * them afterwards. Each button reports presses and finger releases here: a press resets the
 * strokes, scrolls to the button and compares it with the press before, and a release refreshes
 * the worn marks. The press history lasts from showing the content to hiding it. Init must run
 * first, since the rest works on the buttons it creates.
 */
#include "ui/upgrade/UpgradeableObjectTabContent.h"

#include "character/upgrades/UpgradeableObjectController.h"
#include "character/upgrades/UpgradeableObjectData.h"
#include "core/utilities/ScrollRectExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "ui/upgrade/UpgradeableObjectPreviewButton.h"

namespace RuzaduVaved {

void UpgradeableObjectTabContent::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  scrollRect = map.Remap(scrollRect.get());
  previewButtonsParentTransform = map.Remap(previewButtonsParentTransform.get());
}

void UpgradeableObjectTabContent::SetUpgradeDetails(Controller* controller, Data* category) {
  upgradeableObjectController = controller;
  upgradeableObjectData = category;
}

// The details go first because both creation steps read them, and the marks go last so that they
// cover every button just made.
void UpgradeableObjectTabContent::Init(Controller* controller, Data* category) {
  SetUpgradeDetails(controller, category);
  CreatePreviewButtons();
  CreatePreviewButtonsAdditional();
  FindActivePreviewButtons();
}

void UpgradeableObjectTabContent::CreatePreviewButtons() {
  if (!upgradeableObjectData) return;
  // Must precede the loop: it chooses the template that CreatePreviewButton copies.
  SetButtonTypes(upgradeableObjectData->dataId);
  for (const Item& item : upgradeableObjectData->upgradeableObjects) {
    if (item) CreatePreviewButton(upgradeableObjectController.get(), item);
  }
}

void UpgradeableObjectTabContent::CreatePreviewButtonsAdditional() {
  Controller* controller = upgradeableObjectController.get();
  if (!controller) return;
  const auto& datas = controller->additionalUpgradeObjectsData.upgradeableObjectDatas;
  const auto& places = controller->additionalUpgradeObjectsData.placeControllers;
  // Categories and place controllers are paired by index, so a null category is skipped without
  // shifting the later pairs. With three categories and two places, index 2 is logged and gets no
  // buttons.
  for (std::size_t k = 0; k < datas.size(); ++k) {
    if (!datas[k]) continue;
    if (k >= places.size()) {
      engine::Log::Error("Upgrade menu: additional category " + datas[k]->dataId + " has no place controller");
      continue;
    }
    SetButtonTypes(datas[k]->dataId);
    for (const Item& item : datas[k]->upgradeableObjects) {
      if (item) CreatePreviewButton(places[k].get(), item);
    }
  }
}

// Leaves its choice in selectedPreviewButton until the next call. Some ids share a template:
// "necklace" and "wrists" both take the wrist one.
void UpgradeableObjectTabContent::SetButtonTypes(const std::string& dataId) {
  if (dataId == "glass" || dataId == "facials") {
    selectedPreviewButton = previewButtonTemplateGlass;
  } else if (dataId == "necklace" || dataId == "wrists") {
    selectedPreviewButton = previewButtonTemplateWrist;
  } else if (dataId == "hats" || dataId == "accessories") {
    selectedPreviewButton = previewButtonTemplateHat;
  } else {
    selectedPreviewButton = previewButtonTemplate;
  }
  // A content made with only the plain template uses it for every category.
  if (!selectedPreviewButton) selectedPreviewButton = previewButtonTemplate;
}

UpgradeableObjectPreviewButton* UpgradeableObjectTabContent::CreatePreviewButton(Controller* controller, Item item) {
  // Without a parent of their own, the buttons go directly under this content.
  engine::Transform* parent = previewButtonsParentTransform ? previewButtonsParentTransform.get() : transform();
  engine::GameObject* made = selectedPreviewButton ? engine::Object::Instantiate(selectedPreviewButton, parent) : nullptr;
  auto* button = made ? made->GetComponent<UpgradeableObjectPreviewButton>() : nullptr;
  // Covers both a missing template and one without the button component; in the second case the
  // spawned object is removed. Nothing is added to the list on failure.
  if (!button) {
    engine::Log::Error("Upgrade menu: no preview button template for " + (item ? item->objectID : std::string()));
    if (made) engine::Object::Destroy(made);
    return nullptr;
  }
  button->Init(controller, std::move(item), this);
  button->OnPreviewButtonPressedEvent.Subscribe(this, &UpgradeableObjectTabContent::OnPreviewButtonPressed);
  _previewButtons.emplace_back(button);
  return button;
}

// The reset here also clears the pressed button, which lights its stroke again once its event
// returns. The press is recorded before CheckPreviousButton because that compares the last two
// entries.
void UpgradeableObjectTabContent::OnPreviewButtonPressed(UpgradeableObjectPreviewButton* button) {
  OnPreviewButtonPressedEvent.Raise(button);
  ResetPreviewButtons();
  ScrollToPreviewButton(button);
  upgradeableObjectPreviewButtons.emplace_back(button);
  CheckPreviousButton();
}

void UpgradeableObjectTabContent::ResetPreviewButtons() {
  for (const auto& button : _previewButtons) {
    if (button) button->SetPreviewState(false);
  }
}

std::string UpgradeableObjectTabContent::ScrollTweenId() const { return std::to_string(GetInstanceID()) + "PreviewScroll"; }

void UpgradeableObjectTabContent::ScrollToPreviewButton(UpgradeableObjectPreviewButton* button) {
  engine::ScrollRect* scroll = scrollRect.get();
  if (!scroll || !button) return;
  // Has to come before scrolling is switched off: killing the old tween runs its callback, which
  // switches scrolling on again and would otherwise undo the lock for the new tween.
  engine::Tweens::Kill(ScrollTweenId());
  const float target = ScrollRectExtensions::GetScrollToCenter(scroll, button->GetComponent<engine::RectTransform>()).x;
  scroll->horizontal = false;
  // The callback may run after the scroll view is destroyed, so it holds a Ref it can test and not
  // the raw pointer.
  engine::Ref<engine::ScrollRect> view(scroll);
  // However the tween ends, completed or killed, the player can scroll again.
  engine::Tweens::HorizontalNormalizedPos(scroll, target, kScrollDuration)
      .SetEase(engine::Ease::InOutBack)
      .SetId(ScrollTweenId())
      .WhenDone([view](bool) {
        if (view) view->horizontal = true;
      });
}

// The first active item wins, in creation order, so the category's own items come before
// additional ones. If none is active the first existing button is used, and an empty row gives
// null.
UpgradeableObjectPreviewButton* UpgradeableObjectTabContent::GetPreviewButtonToScroll() const {
  for (const auto& button : _previewButtons) {
    if (button && button->upgradeableObject && button->upgradeableObject->IsActive()) return button.get();
  }
  for (const auto& button : _previewButtons) {
    if (button) return button.get();
  }
  return nullptr;
}

void UpgradeableObjectTabContent::ScrollToActivePreviewButton() {
  UpgradeableObjectPreviewButton* button = GetPreviewButtonToScroll();
  if (!button) return;
  button->OnPreviewButtonPressed();
  // Needed for body buttons, whose press raises no event and so does not scroll. For the others it
  // restarts the scroll that the press began.
  ScrollToPreviewButton(button);
}

// Resets the previous slot's preview when the player moves to another slot without owning the
// item. After pressing locked item A on slot 1 and then B on slot 2, slot 1's controller is reset;
// if A is unlocked, or both share a slot, nothing happens.
void UpgradeableObjectTabContent::CheckPreviousButton() {
  const auto& pressed = upgradeableObjectPreviewButtons;
  if (pressed.size() < 2) return;
  UpgradeableObjectPreviewButton* last = pressed[pressed.size() - 1].get();
  UpgradeableObjectPreviewButton* before = pressed[pressed.size() - 2].get();
  if (!last || !before || last->upgradeableObjectController == before->upgradeableObjectController) return;
  if (before->upgradeableObject && !before->upgradeableObject->IsUnlocked() && before->upgradeableObjectController) {
    before->upgradeableObjectController->ResetPreviewState(false);
  }
}

void UpgradeableObjectTabContent::FindActivePreviewButtons() {
  for (const auto& button : _previewButtons) {
    if (!button || !button->upgradeableObject) continue;
    const Item& item = button->upgradeableObject;
    const Controller* controller = button->upgradeableObjectController.get();
    // An unlocked tattoo is marked by its disabled flag and not by being active, so several can be
    // marked at once. Locked tattoos and all other items go by IsActive.
    if (controller && controller->isTattooController && item->IsUnlocked()) {
      button->EnableInUseImage(!item->IsDisabled());
    } else {
      button->EnableInUseImage(item->IsActive());
    }
  }
}

void UpgradeableObjectTabContent::SetTabContentState(bool isActive) {
  gameObject()->SetActive(isActive);
  if (isActive) {
    // Showing the content counts as a press, so for an ordinary button it also raises the press
    // event and becomes the first history entry.
    ScrollToActivePreviewButton();
  } else {
    // Keeps the first press of the next showing from being compared with one from this showing.
    upgradeableObjectPreviewButtons.clear();
  }
}

}  // namespace RuzaduVaved
