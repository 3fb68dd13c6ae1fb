#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonBase.h"

namespace RuzaduVaved::UpgradeSystem {

// The in-use button: "In Use" for an ordinary slot; on a slot whose items can be taken off it
// reads "Remove", takes the worn item off every character, then reads "Use" and wears it again.
class UpgradeableObjectUpgradeButtonSelected : public UpgradeableObjectUpgradeButtonBase {
 public:
  static constexpr const char* kInUseLabel = "In Use";
  static constexpr const char* kRemoveLabel = "Remove";
  static constexpr const char* kUseLabel = "Use";

  std::vector<engine::Ref<Controller>> allControllers;
  std::vector<engine::Ref<Controller>> requiredControllers;
  std::shared_ptr<engine::Sprite> removeButtonSprite;
  std::shared_ptr<engine::Sprite> defaultButtonSprite;
  bool isRemoved = false;

  void UpdateUI() override;
  void ForceUpdateUI() { UpdateUI(); }
  void OnUpgradeButtonPressed() override;
  // The default picture when `removed`, the remove picture otherwise.
  void SetButtonSprite(bool removed);
};

}  // namespace RuzaduVaved::UpgradeSystem
