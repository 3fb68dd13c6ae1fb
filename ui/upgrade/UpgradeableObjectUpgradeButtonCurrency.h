#pragma once

#include "ui/upgrade/UpgradeableObjectUpgradeButtonBase.h"

namespace RuzaduVaved::UpgradeSystem {

// The price: buys the item with the soft currency, never without the money for it.
class UpgradeableObjectUpgradeButtonCurrency : public UpgradeableObjectUpgradeButtonBase {
 public:
  static constexpr const char* kFreeLabel = "Free";

  void SetUpgradeableObject(Item item) override;
  // The price, or "Free" for a price of 0 or less.
  void UpdateUI() override;
  void OnUpgradeButtonPressed() override;
};

}  // namespace RuzaduVaved::UpgradeSystem
