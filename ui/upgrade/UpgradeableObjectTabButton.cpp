/*
 * Shows one category's title and icon and reports taps on the tab. Init stores the category, fills
 * in the look and then listens for clicks, which OnDestroy stops. The selected state is not kept
 * in a field: it lives in which of the two state objects is active.
 */
#include "ui/upgrade/UpgradeableObjectTabButton.h"

#include "character/upgrades/UpgradeableObjectController.h"
#include "character/upgrades/UpgradeableObjectData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/buttons/DefaultButton.h"

namespace RuzaduVaved {

// Redirects the references through the clone map, so a cloned tab changes its own title, icon and
// state objects.
void UpgradeableObjectTabButton::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  tabButton = map.Remap(tabButton.get());
  tabTitle = map.Remap(tabTitle.get());
  tabIcon = map.Remap(tabIcon.get());
  activeState = map.Remap(activeState.get());
  inActiveState = map.Remap(inActiveState.get());
}

void UpgradeableObjectTabButton::SetUpgradeDetails(Controller* controller, Data* category) {
  upgradeableObjectController = controller;
  upgradeableObjectData = category;
}

void UpgradeableObjectTabButton::Init(Controller* controller, Data* category) {
  SetUpgradeDetails(controller, category);
  SetTabButtonDetails();
  if (tabButton) tabButton->OnPointerClickEvent().AddListener(this, &UpgradeableObjectTabButton::OnTabButtonPressed);
}

void UpgradeableObjectTabButton::OnDestroy() {
  if (tabButton) tabButton->OnPointerClickEvent().RemoveListener(this, &UpgradeableObjectTabButton::OnTabButtonPressed);
}

void UpgradeableObjectTabButton::SetTabButtonDetails() {
  if (!upgradeableObjectData) return;
  if (tabTitle) tabTitle->SetText(upgradeableObjectData->dataName);
  if (tabIcon) tabIcon->SetSprite(upgradeableObjectData->dataIcon);
}

void UpgradeableObjectTabButton::OnTabButtonPressed() {
  OnTabButtonPressedEvent.Raise(this);
  // Follows the event so that a listener which unselects all tabs does not undo this tab's
  // selection.
  SetTabButtonState(true);
}

void UpgradeableObjectTabButton::SetTabButtonState(bool isSelected) {
  if (activeState) activeState->SetActive(isSelected);
  if (inActiveState) inActiveState->SetActive(!isSelected);
}

// Reads the object's own flag, so a hidden parent does not matter; a tab without an activeState
// object always reports false.
bool UpgradeableObjectTabButton::IsSelected() const { return activeState && activeState->activeSelf(); }

}  // namespace RuzaduVaved
