/*
 * Runs the character upgrade screen: it builds a tab and a content row for each upgradeable slot
 * and turns presses into calls on the character upgrade service. FindUpgradeableControllers fills
 * run and presses the first tab. A tab press runs CRTabPressed, which finishes the old
 * controller's upgrade, switches the view and starts the new one. A preview press picks the
 * upgrade button to show, and that button's completion event sends its item to the service. These
 * steps share the state in run, whose built parts ResetUI clears before a build and at the end of
 * CRBack.
 */
#include "ui/upgrade/CharacterObjectUpgradeMenu.h"

#include <algorithm>

#include "character/upgrades/CharacterUpgradeService.h"
#include "character/upgrades/UpgradeableObjectController.h"
#include "character/upgrades/UpgradeableObjectData.h"
#include "character/upgrades/UpgradeableObjectHandler.h"
#include "core/registry/Zorvik.h"
#include "engine/async/StartSequence.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "ui/buttons/DefaultButton.h"
#include "ui/menus/HomeMenu.h"
#include "ui/menus/MenuService.h"
#include "ui/panels/PanelService.h"
#include "ui/popups/CharacterProfilePopup.h"
#include "ui/popups/PopupService.h"
#include "ui/tutorials/HeaderTextTutorial.h"
#include "ui/upgrade/PortraitService.h"
#include "ui/upgrade/SkinController.h"
#include "ui/upgrade/UpgradeableObjectPreviewButton.h"
#include "ui/upgrade/UpgradeableObjectTabButton.h"
#include "ui/upgrade/UpgradeableObjectTabContent.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonActivate.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonCurrency.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonRemove.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonRewarded.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonSelected.h"

namespace RuzaduVaved {

namespace {

using UpgradeSystem::CharacterUpgradeService;

// Callers treat a null result as nothing to do. The two coroutines fetch the service again after a
// wait instead of keeping the old pointer.
CharacterUpgradeService* Upgrades() { return Zorvik::GetService<CharacterUpgradeService>(); }

// Gives null when the panel service or the header panel is absent; PreAppear and PreDisappear then
// leave the header alone.
engine::Transform* HeaderText() {
  auto* panels = Zorvik::HasService<PanelSystem::PanelService>() ? Zorvik::GetService<PanelSystem::PanelService>() : nullptr;
  auto* header = panels ? panels->Get<TutorialSystem::HeaderTextTutorial>() : nullptr;
  return header ? header->transform() : nullptr;
}

// An instance that has no T on it is destroyed again, so a prefab of the wrong kind leaves no
// stray object under the parent. An empty prefab also gives null, and callers skip that entry.
template <class T>
T* Make(const engine::Prefab& prefab, engine::Transform* parent) {
  engine::GameObject* made = prefab ? engine::Object::Instantiate(prefab, parent) : nullptr;
  T* component = made ? made->GetComponent<T>() : nullptr;
  if (!component && made) engine::Object::Destroy(made);
  return component;
}

}  // namespace

CharacterObjectUpgradeMenu::Controllers& CharacterObjectUpgradeMenu::UpgradeableObjectControllers() {
  static Controllers none;
  // The fallback is static so that a reference to it can be returned, and it is cleared at each
  // call so that nothing a caller put in it lasts until the next one.
  none.clear();
  PortraitService* portrait = Zorvik::HasService<PortraitService>() ? Zorvik::GetService<PortraitService>() : nullptr;
  return portrait ? portrait->UpgradeableObjectController() : none;
}

// Leaves out the buttons that are not set, so the loops over the result need no null checks.
std::vector<UpgradeableObjectUpgradeButtonBase*> CharacterObjectUpgradeMenu::UpgradeButtons() const {
  std::vector<UpgradeableObjectUpgradeButtonBase*> buttons;
  for (UpgradeableObjectUpgradeButtonBase* button :
       {static_cast<UpgradeableObjectUpgradeButtonBase*>(upgradeButtonActivate.get()),
        static_cast<UpgradeableObjectUpgradeButtonBase*>(upgradeButtonCurrency.get()),
        static_cast<UpgradeableObjectUpgradeButtonBase*>(upgradeButtonRewarded.get()),
        static_cast<UpgradeableObjectUpgradeButtonBase*>(upgradeButtonSelected.get()),
        static_cast<UpgradeableObjectUpgradeButtonBase*>(upgradeButtonRemove.get())}) {
    if (button) buttons.push_back(button);
  }
  return buttons;
}

void CharacterObjectUpgradeMenu::SetUpgradeDetails(Controller* controller, UpgradeSystem::UpgradeableObjectData* category) {
  run->upgradeableObjectController = controller;
  run->upgradeableObjectData = category;
}

void CharacterObjectUpgradeMenu::FindUpgradeableControllers() {
  ResetUI();
  Controllers& controllers = UpgradeableObjectControllers();
  // This erase and the rotate below change the portrait service's own list. Dead references must
  // go first, because the code that follows dereferences each entry.
  std::erase_if(controllers, [](const engine::Ref<Controller>& c) { return !c; });
  if (controllers.empty()) return;
  auto bodies = std::find_if(controllers.begin(), controllers.end(), [](const engine::Ref<Controller>& c) {
    return c->UpgradeableObjectData() && c->UpgradeableObjectData()->dataId == "bodies";
  });
  // Moves the bodies entry to the end and keeps the others in order: [bodies, A, B] becomes [A, B,
  // bodies]. The two loops below stop one short of the end, so A and B get tabs and bodies is left
  // for the skin strip.
  if (bodies != controllers.end()) std::rotate(bodies, bodies + 1, controllers.end());

  for (std::size_t i = 0; i + 1 < controllers.size(); ++i) {
    auto* tab = Make<UpgradeableObjectTabButton>(_upgradeableObjectTabButtonTemplate, tabButtonsParentTransform.get());
    if (!tab) continue;
    tab->Init(controllers[i].get(), controllers[i]->UpgradeableObjectData());
    tab->OnTabButtonPressedEvent.Subscribe(this, &CharacterObjectUpgradeMenu::OnTabButtonPressed);
    run->_tabButtons.emplace_back(tab);
  }
  // Walks the controllers in the same order as the tab loop, because CRTabPressed uses a tab's
  // index to find its content.
  for (std::size_t i = 0; i + 1 < controllers.size(); ++i) {
    auto* content = Make<UpgradeableObjectTabContent>(upgradeableObjectTabContentTemplate, tabContentsParentTransform.get());
    if (!content) continue;
    content->Init(controllers[i].get(), controllers[i]->UpgradeableObjectData());
    content->OnPreviewButtonPressedEvent.Subscribe(this, &CharacterObjectUpgradeMenu::OnPreviewButtonPressed);
    run->_tabContents.emplace_back(content);
  }
  // Normally the bodies entry, after the rotate above. Without one, whichever controller stands
  // last fills the strip and gets no tab.
  Controller* last = controllers.back().get();
  if (auto* skins = Make<UpgradeableObjectTabContent>(upgradeableObjectSkinTabContentTemplate, skinTabTransform.get())) {
    skins->Init(last, last->UpgradeableObjectData());
    skins->OnPreviewButtonPressedEvent.Subscribe(this, &CharacterObjectUpgradeMenu::OnPreviewButtonPressed);
    run->bodySkinTabContent = skins;
    skins->gameObject()->SetActive(true);
  }
  if (skinController) skinController->Init();
  // Forces the layout of the newly made tabs and rows before the first press works with them.
  engine::Canvas::ForceUpdateCanvases();
  // With a single controller there are no tabs, so this only logs the warning.
  PressTabButton(0);
}

// A negative index, one past the end or a tab destroyed in the meantime gives a warning and leaves
// the open tab as it is.
void CharacterObjectUpgradeMenu::PressTabButton(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= run->_tabButtons.size() || !run->_tabButtons[static_cast<std::size_t>(index)]) {
    engine::Log::Warning("Active tab index does not exist!");
    return;
  }
  run->_tabButtons[static_cast<std::size_t>(index)]->OnTabButtonPressed();
}

void CharacterObjectUpgradeMenu::OnTabButtonPressed(UpgradeableObjectTabButton* tabButton) {
  if (!tabButton) return;
  // The switch has to wait for the service, so it runs as a sequence started on this menu.
  engine::StartSequence(this, CRTabPressed(tabButton));
}

// Holds the tab as a Ref because it may be destroyed while the first wait runs; the check after
// that wait then ends the switch before run is touched.
engine::Task<> CharacterObjectUpgradeMenu::CRTabPressed(engine::Ref<UpgradeableObjectTabButton> tabButton) {
  CharacterUpgradeService* upgrades = Upgrades();
  // The open controller has to finish before SetUpgradeDetails replaces it, since the menu keeps
  // no other record of which one was open.
  if (run->upgradeableObjectController && upgrades) {
    co_await upgrades->FinishObjectUpgrade(run->upgradeableObjectController.get());
  }
  if (!tabButton) co_return;
  SetUpgradeDetails(tabButton->upgradeableObjectController.get(), tabButton->upgradeableObjectData.get());
  for (const auto& content : run->_tabContents) {
    if (content) content->SetTabContentState(false);
  }
  for (const auto& tab : run->_tabButtons) {
    if (tab) tab->SetTabButtonState(false);
  }
  // One position serves both lists. A tab that is no longer in _tabButtons lights no tab and opens
  // no row.
  auto found = std::find(run->_tabButtons.begin(), run->_tabButtons.end(), tabButton);
  if (found != run->_tabButtons.end()) {
    const int index = static_cast<int>(found - run->_tabButtons.begin());
    SetActiveTabButton(index);
    SetActiveTabContent(index);
  }
  // Unsubscribing before subscribing keeps one OnUpgradeComplete subscription per button, however
  // many tabs are pressed in a row. Without it, one completion would reach the handler several
  // times.
  ResetUpgradeButtons();
  SetUpgradeButtons();
  upgrades = Upgrades();
  if (upgrades && tabButton->upgradeableObjectController) {
    co_await upgrades->StartObjectUpgrade(tabButton->upgradeableObjectController.get());
  }
  // Read from run again, because ResetUI or another tab press may have changed the open controller
  // during the wait. A tattoo controller sets its own layer; in the other cases the portrait
  // service puts the layers back to default.
  Controller* open = run->upgradeableObjectController.get();
  if (open && open->isTattooController) {
    open->SetLayer();
  } else if (Zorvik::HasService<PortraitService>()) {
    if (auto* portrait = Zorvik::GetService<PortraitService>()) portrait->SetAllLayerDefault();
  }
}

// Treats helmet and hats as rivals: opening the helmet tab resets the hats, and opening any other
// tab resets the first helmet tab's controller. The index is not checked here, so the caller must
// pass one found in _tabButtons.
void CharacterObjectUpgradeMenu::SetActiveTabButton(int index) {
  const auto& tabs = run->_tabButtons;
  UpgradeableObjectTabButton* tab = tabs[static_cast<std::size_t>(index)].get();
  if (!tab) return;
  tab->SetTabButtonState(true);
  run->currentTabButton = tab;
  const bool helmet = tab->upgradeableObjectData && tab->upgradeableObjectData->isHelmet;
  if (!helmet) {
    for (const auto& other : tabs) {
      if (other && other->upgradeableObjectData && other->upgradeableObjectData->isHelmet) {
        if (other->upgradeableObjectController) other->upgradeableObjectController->Reset();
        break;
      }
    }
    return;
  }
  // Hats are looked for as a place inside the accessories controller, not as an entry of the main
  // list. The search ends at the first accessories entry, whether or not it holds hats.
  for (const auto& controller : UpgradeableObjectControllers()) {
    if (!controller || !controller->UpgradeableObjectData() || controller->UpgradeableObjectData()->dataId != "accessories") continue;
    for (const auto& place : controller->additionalUpgradeObjectsData.placeControllers) {
      if (place && place->UpgradeableObjectData() && place->UpgradeableObjectData()->dataId == "hats") {
        place->Reset();
        return;
      }
    }
    return;
  }
}

void CharacterObjectUpgradeMenu::SetActiveTabContent(int index) {
  // There can be fewer rows than tabs when a row could not be made, so a valid tab index may still
  // lie past the end here.
  if (static_cast<std::size_t>(index) >= run->_tabContents.size()) return;
  UpgradeableObjectTabContent* content = run->_tabContents[static_cast<std::size_t>(index)].get();
  if (content) content->SetTabContentState(true);
  // CRTabPressed switches off only the rows in _tabContents, so the body strip stays on beside
  // whichever row is open.
  if (run->bodySkinTabContent) run->bodySkinTabContent->SetTabContentState(true);
  run->currentTabContent = content;
}

void CharacterObjectUpgradeMenu::HideUpgradeButtons() {
  for (UpgradeableObjectUpgradeButtonBase* button : UpgradeButtons()) button->SetActive(false);
}

// Turns one button on and none off, so the caller hides them all first. For an owned item with
// canBeAlwaysActive, disabled gives Activate and otherwise Remove. Any other owned item gives
// Selected when active and Activate when not.
void CharacterObjectUpgradeMenu::SetUpgradeButtonStates(const Item& item) {
  if (!item) return;
  UpgradeableObjectUpgradeButtonBase* shown = nullptr;
  const bool owned = item->IsUnlocked();
  if (item->canBeAlwaysActive) {
    if (owned) {
      shown = item->IsDisabled() ? static_cast<UpgradeableObjectUpgradeButtonBase*>(upgradeButtonActivate.get())
                                 : static_cast<UpgradeableObjectUpgradeButtonBase*>(upgradeButtonRemove.get());
    }
  } else if (item->IsActive()) {
    shown = upgradeButtonSelected.get();
  } else if (owned) {
    shown = upgradeButtonActivate.get();
  }
  // Comes last so that it overrides the choice above: an item that is not unlocked gets Currency
  // or Rewarded even if IsActive is true for it.
  if (!owned) {
    shown = item->CanAfford() ? static_cast<UpgradeableObjectUpgradeButtonBase*>(upgradeButtonCurrency.get())
                              : static_cast<UpgradeableObjectUpgradeButtonBase*>(upgradeButtonRewarded.get());
  }
  if (!shown) return;
  shown->SetActive(true);
  shown->SetUpgradeableObject(item);
}

void CharacterObjectUpgradeMenu::OnPreviewButtonPressed(UpgradeableObjectPreviewButton* button) {
  if (!button) return;
  HideUpgradeButtons();
  SetUpgradeButtonStates(button->upgradeableObject);
  // The item is previewed whether or not it is owned; nothing is applied until an upgrade button
  // reports completion.
  if (CharacterUpgradeService* upgrades = Upgrades()) upgrades->PreviewCharacterObject(button->upgradeableObject);
  if (Controller* controller = button->upgradeableObjectController.get()) {
    // Asked for after the preview call above, so it is the handler the controller reports once
    // that call has returned. Its camera is optional.
    UpgradeSystem::UpgradeableObjectHandler* preview = controller->PreviewObjectHandler();
    if (preview && preview->virtualCamera) preview->virtualCamera->SetEnabled(true);
  }
  run->currentPreviewButton = button;
}

void CharacterObjectUpgradeMenu::OnUpgradeComplete(UpgradeableObjectUpgradeButtonBase* button) {
  if (!button) return;
  // A shared_ptr of its own keeps the item alive through the calls below, whatever the buttons do
  // with theirs.
  Item item = button->UpgradeableObject();
  HideUpgradeButtons();
  if (upgradeButtonSelected) {
    upgradeButtonSelected->SetActive(true);
    upgradeButtonSelected->UpdateUI();
    upgradeButtonSelected->SetUpgradeableObject(item);
  }
  // The service is told even when no Selected button is set, since showing the button and applying
  // the item are separate steps.
  if (CharacterUpgradeService* upgrades = Upgrades()) upgrades->UpgradeCharacterObject(item);
}

// Shows the Selected button without calling the upgrade service, unlike OnUpgradeComplete. With a
// null button, Selected is not given a new item. If Selected is not set, all the buttons end up
// hidden.
void CharacterObjectUpgradeMenu::ForceToUseSelectedButton(UpgradeableObjectUpgradeButtonBase* button) {
  HideUpgradeButtons();
  if (!upgradeButtonSelected) return;
  upgradeButtonSelected->SetActive(true);
  if (button) upgradeButtonSelected->SetUpgradeableObject(button->UpgradeableObject());
  upgradeButtonSelected->ForceUpdateUI();
}

// Undoes SetUpgradeButtons: each button loses its controller and this menu's completion handler.
void CharacterObjectUpgradeMenu::ResetUpgradeButtons() {
  for (UpgradeableObjectUpgradeButtonBase* button : UpgradeButtons()) {
    button->Init(nullptr);
    button->OnUpgradeComplete.Unsubscribe(this, &CharacterObjectUpgradeMenu::OnUpgradeComplete);
  }
}

// Takes the controller from run, so SetUpgradeDetails must have stored the new one first. Call
// ResetUpgradeButtons before this to avoid a double subscription.
void CharacterObjectUpgradeMenu::SetUpgradeButtons() {
  for (UpgradeableObjectUpgradeButtonBase* button : UpgradeButtons()) {
    button->Init(run->upgradeableObjectController.get());
    button->OnUpgradeComplete.Subscribe(this, &CharacterObjectUpgradeMenu::OnUpgradeComplete);
  }
}

void CharacterObjectUpgradeMenu::RemoveButtonsListeners() {
  for (UpgradeableObjectUpgradeButtonBase* button : UpgradeButtons()) button->RemoveListeners();
}

// Drops the open controller without finishing its upgrade, which is why CRBack waits for
// FinishObjectUpgrade before it comes here. On a menu with nothing built, the null checks make it
// harmless to call.
void CharacterObjectUpgradeMenu::ResetUI() {
  for (const auto& tab : run->_tabButtons) {
    if (tab) engine::Object::Destroy(tab->gameObject());
  }
  for (const auto& content : run->_tabContents) {
    if (content) engine::Object::Destroy(content->gameObject());
  }
  if (run->bodySkinTabContent) engine::Object::Destroy(run->bodySkinTabContent->gameObject());
  // Destroying the objects does not shorten the lists, so they are cleared as well; otherwise a
  // rebuild would append after the dead entries and shift the tab indices.
  run->_tabButtons.clear();
  run->_tabContents.clear();
  run->bodySkinTabContent = nullptr;
  run->currentPreviewButton = nullptr;
  run->currentTabContent = nullptr;
  run->currentTabButton = nullptr;
  SetUpgradeDetails(nullptr, nullptr);
}

// Removes before adding, so repeated calls with true leave a single listener per button and a
// click runs its handler once.
void CharacterObjectUpgradeMenu::ListenToButtons(bool listen) {
  if (closeButton) {
    closeButton->OnPointerClickEvent().RemoveListener(this, &CharacterObjectUpgradeMenu::OnBackButtonPressed);
    if (listen) closeButton->OnPointerClickEvent().AddListener(this, &CharacterObjectUpgradeMenu::OnBackButtonPressed);
  }
  if (statButton) {
    statButton->OnPointerClickEvent().RemoveListener(this, &CharacterObjectUpgradeMenu::OnStatButtonPressed);
    if (listen) statButton->OnPointerClickEvent().AddListener(this, &CharacterObjectUpgradeMenu::OnStatButtonPressed);
  }
}

void CharacterObjectUpgradeMenu::PreAppear() {
  MenuSystem::BaseMenu::PreAppear();
  // OnBackButtonPressed sets this flag and only this line clears it; without it the back button
  // would stay dead at the next opening.
  run->isClosing = false;
  // Zero scale hides the tutorial header while the menu is open. PreDisappear grows it back to 1,
  // with OutBack going slightly past full size before it settles.
  if (engine::Transform* header = HeaderText()) header->SetLocalScale({0.0f, 0.0f, 0.0f});
  ListenToButtons(true);
  if (CharacterUpgradeService* upgrades = Upgrades()) upgrades->EnterCharacterUpgrade();
}

void CharacterObjectUpgradeMenu::PreDisappear() {
  MenuSystem::BaseMenu::PreDisappear();
  if (engine::Transform* header = HeaderText()) engine::Tweens::Scale(header, 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
  ListenToButtons(false);
  // Detaches the buttons so that no completion reaches the menu while it goes away.
  // SetUpgradeButtons attaches them again at the next tab press.
  ResetUpgradeButtons();
  RemoveButtonsListeners();
}

void CharacterObjectUpgradeMenu::PostDisappear() { MenuSystem::BaseMenu::PostDisappear(); }

void CharacterObjectUpgradeMenu::OnDestroy() {
  MenuSystem::BaseMenu::OnDestroy();
  // Covers a menu destroyed while still open, when PreDisappear has not removed the listeners.
  ListenToButtons(false);
}

void CharacterObjectUpgradeMenu::OnStatButtonPressed() {
  auto* popups = Zorvik::GetService<PopupSystem::PopupService>();
  if (!popups) return;
  if (auto* popup = popups->Create<PopupSystem::CharacterProfilePopup>()) popup->Appear();
}

void CharacterObjectUpgradeMenu::OnBackButtonPressed() {
  // Without this guard, a second click during the wait in CRBack would start another closing
  // sequence and exit the upgrade twice.
  if (run->isClosing) return;
  run->isClosing = true;
  engine::StartSequence(this, CRBack());
}

// Closes in a fixed order: finish the open controller, take down the home menu's upgrade UI, leave
// upgrade mode, then destroy the tabs and rows.
engine::Task<> CharacterObjectUpgradeMenu::CRBack() {
  CharacterUpgradeService* upgrades = Upgrades();
  if (run->upgradeableObjectController && upgrades) {
    co_await upgrades->FinishObjectUpgrade(run->upgradeableObjectController.get());
  }
  auto* menus = Zorvik::HasService<MenuSystem::MenuService>() ? Zorvik::GetService<MenuSystem::MenuService>() : nullptr;
  if (auto* home = menus ? menus->Get<MenuSystem::HomeMenu>() : nullptr) home->DisappearUpgradeUI();
  if ((upgrades = Upgrades())) upgrades->ExitCharacterUpgrade();
  // Has to follow the wait above, which needs the controller that this clears.
  ResetUI();
}

// Polls each row every frame, including those whose tab is not open, and then the body strip,
// which is kept outside _tabContents.
void CharacterObjectUpgradeMenu::Update() {
  for (const auto& content : run->_tabContents) {
    if (content) content->FindActivePreviewButtons();
  }
  if (run->bodySkinTabContent) run->bodySkinTabContent->FindActivePreviewButtons();
}

}  // namespace RuzaduVaved
