#pragma once

#include "engine/core/Event.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonBase.h"

namespace RuzaduVaved::UpgradeSystem {

// "Use": wears an owned item; a removable one is also shown again.
class UpgradeableObjectUpgradeButtonActivate : public UpgradeableObjectUpgradeButtonBase {
 public:
  static constexpr const char* kLabel = "Use";

  // The remove button hands it the item it took off.
  engine::Event<Item> OnSendData;

  void SetUpgradeableObject(Item item) override;
  void UpdateUI() override { SetLabel(kLabel); }
  void OnUpgradeButtonPressed() override;
  // Binds the item without touching the label.
  void SetUpgradeableFromRemoveButton(Item item) { upgradeableObject = std::move(item); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace RuzaduVaved::UpgradeSystem
