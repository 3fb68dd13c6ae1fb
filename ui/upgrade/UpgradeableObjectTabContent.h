#pragma once

#include <memory>
#include <string>
#include <vector>

#include "character/upgrades/UpgradeableObject.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine

namespace RuzaduVaved::UpgradeSystem {
class UpgradeableObjectController;
class UpgradeableObjectData;
}  // namespace RuzaduVaved::UpgradeSystem

namespace RuzaduVaved {

class UpgradeableObjectPreviewButton;

// The items of one category in a horizontally scrolling row (and the skin strip, which is one
// too): one preview button per item, the pressed one centred, the worn ones marked.
class UpgradeableObjectTabContent : public engine::Behaviour {
 public:
  using Item = std::shared_ptr<UpgradeSystem::UpgradeableObject>;
  using Controller = UpgradeSystem::UpgradeableObjectController;
  using Data = UpgradeSystem::UpgradeableObjectData;
  static constexpr float kScrollDuration = 0.25f;

  // Editor data.
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Transform> previewButtonsParentTransform;
  engine::Prefab previewButtonTemplate;
  engine::Prefab previewButtonTemplateHat;
  engine::Prefab previewButtonTemplateGlass;
  engine::Prefab previewButtonTemplateWrist;

  engine::Ref<Controller> upgradeableObjectController;
  engine::Ref<Data> upgradeableObjectData;
  std::vector<engine::Ref<UpgradeableObjectPreviewButton>> _previewButtons;
  engine::Event<UpgradeableObjectPreviewButton*> OnPreviewButtonPressedEvent;
  // The buttons pressed since the content was last shown, in order.
  std::vector<engine::Ref<UpgradeableObjectPreviewButton>> upgradeableObjectPreviewButtons;
  engine::Prefab selectedPreviewButton;

  const std::vector<engine::Ref<UpgradeableObjectPreviewButton>>& PreviewButtons() const { return _previewButtons; }

  void Init(Controller* controller, Data* category);
  void CreatePreviewButtons();
  void CreatePreviewButtonsAdditional();
  UpgradeableObjectPreviewButton* CreatePreviewButton(Controller* controller, Item item);
  // The template for buttons of a category id.
  void SetButtonTypes(const std::string& dataId);
  void OnPreviewButtonPressed(UpgradeableObjectPreviewButton* button);
  // Every button shows itself unselected.
  void ResetPreviewButtons();
  void ScrollToPreviewButton(UpgradeableObjectPreviewButton* button);
  // Presses the worn item's button (else the first) as if tapped.
  void ScrollToActivePreviewButton();
  UpgradeableObjectPreviewButton* GetPreviewButtonToScroll() const;
  void CheckPreviousButton();
  void FindActivePreviewButtons();
  void SetTabContentState(bool isActive);
  void SetUpgradeDetails(Controller* controller, Data* category);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::string ScrollTweenId() const;
};

}  // namespace RuzaduVaved
