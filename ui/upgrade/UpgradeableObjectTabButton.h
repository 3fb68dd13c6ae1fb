#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace RuzaduVaved::UpgradeSystem {
class UpgradeableObjectController;
class UpgradeableObjectData;
}  // namespace RuzaduVaved::UpgradeSystem

namespace RuzaduVaved {

class DefaultButton;

// One category's tab of the upgrade menu: its title and icon, and a selected and an unselected
// look.
class UpgradeableObjectTabButton : public engine::Behaviour {
 public:
  using Controller = UpgradeSystem::UpgradeableObjectController;
  using Data = UpgradeSystem::UpgradeableObjectData;

  // Editor data.
  engine::Ref<DefaultButton> tabButton;
  engine::Ref<engine::Text> tabTitle;
  engine::Ref<engine::Image> tabIcon;
  engine::Ref<engine::GameObject> activeState;
  engine::Ref<engine::GameObject> inActiveState;

  engine::Event<UpgradeableObjectTabButton*> OnTabButtonPressedEvent;
  engine::Ref<Controller> upgradeableObjectController;
  engine::Ref<Data> upgradeableObjectData;

  void Init(Controller* controller, Data* category);
  void SetTabButtonDetails();
  // As a tap: tells the menu, then shows itself selected.
  void OnTabButtonPressed();
  void SetTabButtonState(bool isSelected);
  void SetUpgradeDetails(Controller* controller, Data* category);
  bool IsSelected() const;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void OnDestroy() override;
};

}  // namespace RuzaduVaved
