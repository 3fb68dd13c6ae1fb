/*
 * Adds debug actions that buy the next item of an outfit category with the game's own currency.
 * OnEnable builds the options once and shows them, OnDisable takes them away, and each action
 * calls BuyNext with its category id. A purchase pays first, then unlocks and wears the item, then
 * informs the upgrade service.
 */
#include "content/career/OutfitDebugOptions.h"

#include "character/upgrades/CharacterUpgradeHandler.h"
#include "character/upgrades/CharacterUpgradeService.h"
#include "character/upgrades/UpgradeableObjectController.h"
#include "character/upgrades/UpgradeableObjectData.h"
#include "core/currency/CurrencyService.h"
#include "core/registry/Zorvik.h"
#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/debug/DebugOptions.h"
#include "engine/debug/OptionContainer.h"

namespace content {

using RuzaduVaved::Zorvik;
using RuzaduVaved::UpgradeSystem::CharacterUpgradeService;
using RuzaduVaved::UpgradeSystem::UpgradeableObjectController;

// Returns true only when an item was bought. An unknown category, one with nothing left to buy, or
// a missing or too small wallet returns false before anything is changed.
bool OutfitDebugOptions::BuyNext(const std::string& categoryId) {
  auto* upgrades = Zorvik::GetService<CharacterUpgradeService>();
  auto* data = upgrades ? upgrades->GetUpgradeableObjectDataByID(categoryId) : nullptr;
  if (!data) return false;
  auto item = data->GetObjectForCurrencyUpgrade();
  if (!item) {
    engine::Log::Info("Outfit: every item of " + categoryId + " is owned");
    return false;
  }
  std::string price = engine::Invariant::ToString(item->price);
  auto* currencies = Zorvik::GetService<RuzaduVaved::CurrencySystem::CurrencyService>();
  auto wallet = currencies ? currencies->GetCurrency(0) : nullptr;
  if (!wallet || !item->CanAfford()) {
    engine::Log::Info("Outfit: " + item->objectID + " costs " + price + ", more than the wallet holds");
    return false;
  }
  // Spending is adding a negative amount; the price is converted to double before the sign is
  // turned.
  wallet->AddCurrency(-static_cast<double>(item->price), false);
  // Looks for the character's slot that shows this very data asset; it stays null when there is no
  // character or no such slot.
  UpgradeableObjectController* slot = nullptr;
  if (auto* character = upgrades->GetCharacterUpgradeHandler()) {
    for (const auto& controller : character->UpgradeableObjectControllers()) {
      if (controller && controller->UpgradeableObjectData() == data) slot = controller.get();
    }
  }
  // With a slot the upgrade goes through its controller, so the character can follow. Without one
  // the item is unlocked and made active directly in the data.
  if (slot) {
    slot->UpgradeObjectById(item->objectID, false);
  } else {
    data->UnlockObjectByID(item->objectID);
    data->SetActiveObjectByID(item->objectID);
  }
  upgrades->UpgradeCharacterObject(item);
  engine::Log::Info("Outfit: bought " + item->objectID + " for " + price);
  return true;
}

void OutfitDebugOptions::OnEnable() {
  // The container is kept across disabling, so enabling again adds the same one without doubling
  // its actions.
  if (!options) {
    options = std::make_shared<engine::OptionContainer>(kCategory);
    struct Row {
      const char* category;
      const char* label;
    };
    const Row rows[] = {{"bodies", "Buy the cheapest body"},         {"hats", "Buy the cheapest hat"},
                        {"glass", "Buy the cheapest glasses"},       {"facials", "Buy the cheapest face paint"},
                        {"necklace", "Buy the cheapest necklace"},   {"wrists", "Buy the cheapest wrist item"},
                        {"accessories", "Buy the cheapest accessory"}};
    int order = 0;
    for (const Row& row : rows) {
      std::string id = row.category;
      // The action holds its own copy of the id, since it is run after this loop has ended.
      options->AddAction("Buy the next " + id, [id] { BuyNext(id); })
          .SetCategory(kCategory)
          .SetDisplayName(row.label)
          .SetSortOrder(order++);
    }
  }
  engine::DebugOptions::AddContainer(options);
}

void OutfitDebugOptions::OnDisable() {
  // The options may not exist yet if this was never enabled.
  if (options) engine::DebugOptions::RemoveContainer(options.get());
}

}  // namespace content
