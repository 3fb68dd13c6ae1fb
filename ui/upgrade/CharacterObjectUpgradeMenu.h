/*
 * Declares the menu that lets the player browse, preview and apply a character's upgrade items,
 * with its wiring kept apart from its working state. The public Ref and Prefab fields are the
 * wiring; what changes during use sits in run and is read through the accessors.
 * FindUpgradeableControllers starts a build, the press and completion handlers then move run from
 * tab to tab and item to item, and ResetUI clears what was built.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "character/upgrades/UpgradeableObject.h"
#include "engine/async/Task.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "ui/menus/BaseMenu.h"
#include "ui/menus/ICharacterObjectUpgradeMenu.h"

namespace engine {
// Declaring these types by name is enough for the Ref fields and pointers below. The source file
// includes their headers, which it needs to call them and to cast the buttons to their base.
class Transform;
}

namespace RuzaduVaved::UpgradeSystem {
class UpgradeableObjectController;
class UpgradeableObjectData;
class UpgradeableObjectUpgradeButtonActivate;
class UpgradeableObjectUpgradeButtonCurrency;
class UpgradeableObjectUpgradeButtonRemove;
class UpgradeableObjectUpgradeButtonRewarded;
class UpgradeableObjectUpgradeButtonSelected;
}  // namespace RuzaduVaved::UpgradeSystem

namespace RuzaduVaved {

class DefaultButton;
class SkinController;
class UpgradeableObjectPreviewButton;
class UpgradeableObjectTabButton;
class UpgradeableObjectTabContent;
class UpgradeableObjectUpgradeButtonBase;

// The wardrobe: a tab per outfit slot of the upgrade view's character, the open category's
// items in a scrolling row, the strip of bodies, and the one upgrade button that fits the item
// on show (use, buy, unlock with a video, in use, remove). Built afresh at each opening.
class CharacterObjectUpgradeMenu : public MenuSystem::BaseMenu, public MenuSystem::ICharacterObjectUpgradeMenu {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.CharacterObjectUpgradeMenu";
  using Item = std::shared_ptr<UpgradeSystem::UpgradeableObject>;
  using Controller = UpgradeSystem::UpgradeableObjectController;
  using Controllers = std::vector<engine::Ref<Controller>>;

  // Editor data.
  engine::Ref<engine::Transform> tabButtonsParentTransform;
  // Parent of the rows that belong to tabs; the body strip goes under skinTabTransform instead.
  engine::Ref<engine::Transform> tabContentsParentTransform;
  engine::Ref<engine::Transform> skinTabTransform;
  engine::Ref<DefaultButton> statButton;
  engine::Ref<DefaultButton> closeButton;
  // Shown for an owned item that is not in use, and for an always-active one that is disabled.
  engine::Ref<UpgradeSystem::UpgradeableObjectUpgradeButtonActivate> upgradeButtonActivate;
  // Shown for an item not yet unlocked when CanAfford is true; when it is false, the Rewarded
  // button takes its place.
  engine::Ref<UpgradeSystem::UpgradeableObjectUpgradeButtonCurrency> upgradeButtonCurrency;
  engine::Ref<UpgradeSystem::UpgradeableObjectUpgradeButtonRewarded> upgradeButtonRewarded;
  // Shown for an owned item in use, and also by OnUpgradeComplete and ForceToUseSelectedButton.
  engine::Ref<UpgradeSystem::UpgradeableObjectUpgradeButtonSelected> upgradeButtonSelected;
  // Shown for an owned item with canBeAlwaysActive that is not disabled.
  engine::Ref<UpgradeSystem::UpgradeableObjectUpgradeButtonRemove> upgradeButtonRemove;
  engine::Ref<SkinController> skinController;
  engine::Prefab _upgradeableObjectTabButtonTemplate;
  engine::Prefab upgradeableObjectTabContentTemplate;
  engine::Prefab upgradeableObjectSkinTabContentTemplate;

  // Null until a preview is pressed. It outlasts a change of tab, and ResetUI clears it.
  UpgradeableObjectPreviewButton* CurrentPreviewButton() const { return run->currentPreviewButton.get(); }
  UpgradeableObjectTabContent* CurrentTabContent() const { return run->currentTabContent.get(); }
  UpgradeableObjectTabButton* CurrentTabButton() const { return run->currentTabButton.get(); }
  DefaultButton* CloseButton() const override { return closeButton.get(); }
  UpgradeSystem::UpgradeableObjectUpgradeButtonSelected* UpgradeButtonSelected() const { return upgradeButtonSelected.get(); }
  UpgradeSystem::UpgradeableObjectUpgradeButtonActivate* UpgradeButtonActivate() const { return upgradeButtonActivate.get(); }
  UpgradeSystem::UpgradeableObjectUpgradeButtonRemove* UpgradeButtonRemove() const { return upgradeButtonRemove.get(); }
  // The live list, not a copy: ResetUI empties it and a build refills it, so keep no iterators
  // across either.
  const std::vector<engine::Ref<UpgradeableObjectTabButton>>& TabButtons() const { return run->_tabButtons; }
  const std::vector<engine::Ref<UpgradeableObjectTabContent>>& TabContents() const { return run->_tabContents; }
  UpgradeableObjectTabContent* BodySkinTabContent() const { return run->bodySkinTabContent.get(); }
  // Null until the first tab has opened, and again after ResetUI.
  Controller* OpenController() const { return run->upgradeableObjectController.get(); }

  // Clears the previous build first, so it can be called repeatedly without doubling the tabs.
  void FindUpgradeableControllers() override;
  // Takes a zero-based position in TabButtons().
  void PressTabButton(int index);
  void OnTabButtonPressed(UpgradeableObjectTabButton* tabButton);
  void OnPreviewButtonPressed(UpgradeableObjectPreviewButton* button);
  void OnUpgradeComplete(UpgradeableObjectUpgradeButtonBase* button);
  void OnBackButtonPressed();
  void OnStatButtonPressed();

  // Call HideUpgradeButtons first, or the button of the previous item stays visible too.
  void SetUpgradeButtonStates(const Item& item);
  void HideUpgradeButtons();
  void SetUpgradeButtons();
  void ResetUpgradeButtons();
  void RemoveButtonsListeners();
  void ForceToUseSelectedButton(UpgradeableObjectUpgradeButtonBase* button);
  void ResetUI();
  // Only records the pair in run; starting and finishing the upgrade on the service is left to the
  // coroutines.
  void SetUpgradeDetails(Controller* controller, UpgradeSystem::UpgradeableObjectData* category);

 protected:
  void OnDestroy() override;
  void PreAppear() override;
  void PreDisappear() override;
  void PostDisappear() override;
  void Update() override;

 private:
  // The index must lie inside _tabButtons.
  void SetActiveTabButton(int index);
  void SetActiveTabContent(int index);
  std::vector<UpgradeableObjectUpgradeButtonBase*> UpgradeButtons() const;
  engine::Task<> CRTabPressed(engine::Ref<UpgradeableObjectTabButton> tabButton);
  engine::Task<> CRBack();
  void ListenToButtons(bool listen);
  // The portrait service's list of the render character's slots, itself (empty without one).
  Controllers& UpgradeableObjectControllers();

  struct Runtime {
    engine::Ref<Controller> upgradeableObjectController;
    engine::Ref<UpgradeSystem::UpgradeableObjectData> upgradeableObjectData;
    // Entry i here and entry i of _tabContents come from the same controller as long as both
    // prefabs yield their component.
    std::vector<engine::Ref<UpgradeableObjectTabButton>> _tabButtons;
    std::vector<engine::Ref<UpgradeableObjectTabContent>> _tabContents;
    engine::Ref<UpgradeableObjectTabContent> bodySkinTabContent;
    engine::Ref<UpgradeableObjectPreviewButton> currentPreviewButton;
    engine::Ref<UpgradeableObjectTabContent> currentTabContent;
    engine::Ref<UpgradeableObjectTabButton> currentTabButton;
    // True from the first back click until the next PreAppear.
    bool isClosing = false;
  };
  engine::Transient<Runtime> run;
};

}  // namespace RuzaduVaved
