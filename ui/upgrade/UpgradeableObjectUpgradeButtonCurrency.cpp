/*
 * Sells the bound item for currency. Binding an item redraws its price label, and a press checks
 * the item, the wallet and the funds before it charges, hands the item over through the base class
 * and raises OnUpgradeComplete. A press that fails a check charges nothing and raises nothing.
 */
#include "ui/upgrade/UpgradeableObjectUpgradeButtonCurrency.h"

#include "core/currency/CurrencyService.h"
#include "core/registry/Zorvik.h"
#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/platform/HapticPatterns.h"

namespace RuzaduVaved::UpgradeSystem {

void UpgradeableObjectUpgradeButtonCurrency::SetUpgradeableObject(Item item) {
  UpgradeableObjectUpgradeButtonBase::SetUpgradeableObject(std::move(item));
  UpdateUI();
}

void UpgradeableObjectUpgradeButtonCurrency::UpdateUI() {
  if (!upgradeableObject) return;
  SetLabel(upgradeableObject->price <= 0.0f ? kFreeLabel : engine::Invariant::ToString(upgradeableObject->price));
}

void UpgradeableObjectUpgradeButtonCurrency::OnUpgradeButtonPressed() {
  // The local copy shares ownership, so the item stays alive even if this button is rebound during
  // the calls below.
  Item item = upgradeableObject;
  if (!item) return;
  auto* currencies = Zorvik::GetService<CurrencySystem::CurrencyService>();
  auto wallet = currencies ? currencies->GetCurrency(0) : nullptr;
  if (!wallet || !item->CanAfford()) {
    engine::HapticPatterns::PlayPreset(engine::HapticPatterns::PresetType::Warning);
    return;
  }
  // Negated to take money out: a price of 250 adds -250.
  wallet->AddCurrency(-static_cast<double>(item->price), false);
  UpgradeItem(item);
  engine::Log::Info("Outfit: bought " + item->objectID + " for " + engine::Invariant::ToString(item->price));
  OnUpgradeComplete.Raise(this);
}

}  // namespace RuzaduVaved::UpgradeSystem
