#pragma once

#include <optional>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/async/TaskHandle.h"
#include "engine/core/Ref.h"
#include "ui/menus/BaseMenu.h"

namespace engine {
class Behaviour;
class CanvasGroup;
}  // namespace engine

namespace RuzaduVaved {
class DefaultButton;
}

namespace RuzaduVaved::MenuSystem {

class ICharacterObjectUpgradeMenu;
class IFitnessButtonController;
class IPortraitService;

// The menu of state Ready: a press on play or anywhere on the background starts the level (or
// the automatic start does, or, after a reload by the fitness button, the forced start); it
// opens the upgrade view and the profile.
class HomeMenu : public BaseMenu {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.MenuSystem.HomeMenu";
  static constexpr float kForcedStartDelay = 0.25f;
  static constexpr float kLevelTextFade = 0.1f;

  // Editor data.
  engine::Ref<DefaultButton> backgroundButton;
  engine::Ref<DefaultButton> playButton;
  engine::Ref<DefaultButton> upgradeButton;
  engine::Ref<DefaultButton> profileButton;
  engine::Ref<IFitnessButtonController> fitnessButtonController;
  engine::Ref<engine::CanvasGroup> levelTextCG;
  bool autoStartGame = true;
  float autoStartDelay = 0.1f;
  // The level progress strip; the menu only hides, shows and scales its object.
  engine::Ref<engine::Behaviour> levelNumberPanelController;

  DefaultButton* UpgradeButton() const { return upgradeButton.get(); }
  IFitnessButtonController* FitnessButtonController() const { return fitnessButtonController.get(); }
  // The upgrade menu's close button, looked up at each call.
  DefaultButton* CloseButton() const;

  // Refused while the forced start is pending: that load of the scene only starts its level.
  void Appear(std::optional<float> delay, std::optional<float> duration) override;
  using BaseMenu::Appear;

  // Starts the level once, whatever asks first.
  void StartGame();
  // Template bindings.
  void OnProfileButtonClicked();
  void AppearUpgradeUI();
  // Also the upgrade menu's back button.
  void DisappearUpgradeUI();

 protected:
  void Start() override;
  void PreAppear() override;
  void PreDisappear() override;

 private:
  void OnPlayButtonClick();
  void CancelAutoStart();
  engine::Task<> AutoStart();
  engine::Task<> ForcedStart();
  ICharacterObjectUpgradeMenu* UpgradeMenu();
  IPortraitService* Portrait();
  void SetObjectActive(engine::Object* component, bool active) const;

  engine::Ref<ICharacterObjectUpgradeMenu> characterObjectUpgradeMenu;
  engine::Ref<IPortraitService> portraitService;
  engine::TaskHandle autoStart;
  bool forcedStart = false;
  bool started = false;
};

}  // namespace RuzaduVaved::MenuSystem
