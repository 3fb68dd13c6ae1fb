#pragma once

#include <memory>
#include <string>

#include "character/upgrades/UpgradeableObject.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace RuzaduVaved::UpgradeSystem {
class UpgradeableObjectController;
}

namespace RuzaduVaved {

class DefaultButton;
class UpgradeableObjectTabContent;

// One item of a category in the upgrade menu: its picture, a stroke while it is selected and a
// mark while it is worn. Tapping it previews the item; a body of the skin strip is put on at once.
class UpgradeableObjectPreviewButton : public engine::Behaviour {
 public:
  using Item = std::shared_ptr<UpgradeSystem::UpgradeableObject>;
  using Controller = UpgradeSystem::UpgradeableObjectController;

  // Editor data.
  engine::Ref<DefaultButton> previewButton;
  engine::Ref<engine::Image> previewImage;
  engine::Ref<engine::Image> previewStroke;
  engine::Ref<engine::Image> inUseImage;
  bool isBodyPreview = false;

  engine::Event<UpgradeableObjectPreviewButton*> OnPreviewButtonPressedEvent;
  engine::Event<> OnFingerUpEvent;

  engine::Ref<Controller> upgradeableObjectController;
  Item upgradeableObject;
  Item currentUpgradedBody;
  engine::Ref<UpgradeableObjectTabContent> tabContent;

  virtual void Init(Controller* controller, Item item, UpgradeableObjectTabContent* owner);
  virtual void UpdateUI();
  virtual void SetPreviewState(bool isSelected);
  virtual void OnPreviewButtonPressed();
  void OnFingerDown();
  void OnFingerUp();
  void EnableInUseImage(bool isInUse);
  void SetUpgradeDetails(Controller* controller, Item item);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void OnDestroy() override;

 private:
  std::string AnimationId() const;
};

}  // namespace RuzaduVaved
