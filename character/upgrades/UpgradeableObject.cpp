/*
 * Reads and writes an item's owned, worn and taken-off flags straight in the save store, and
 * compares its price with the player's currency. The keys are built from the escaped id, the
 * common prefix and an ending for each flag. Changing objectID therefore points the item at
 * another set of flags.
 */
#include "character/upgrades/UpgradeableObject.h"

#include <cctype>

#include "core/currency/CurrencyService.h"
#include "core/registry/Zorvik.h"
#include "core/save/SaveService.h"
#include "core/utilities/StringExtensions.h"

namespace RuzaduVaved::UpgradeSystem {

using SaveSystem::SaveService;

std::string UpgradeableObject::EscapedID(std::string_view id) {
  // White space goes before escaping, so it leaves no trace in the key. Ids that differ just in
  // case or spacing, such as "Red Cap" and "redcap", share one set of flags.
  std::string escaped = StringExtensions::EscapeURL(StringExtensions::RemoveAllWhiteSpaces(id));
  // std::tolower needs a value in the unsigned char range; a negative char passed directly would
  // be undefined behaviour.
  for (char& c : escaped) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return escaped;
}

std::string UpgradeableObject::SafeSaveKeyPrefix() const { return std::string(kSaveKeyPrefix) + EscapedID(objectID); }

// A flag that was never saved reads false, and setting one flag leaves the other two as they are.
bool UpgradeableObject::IsUnlocked() const { return SaveService::Get(SafeSaveKeyPrefix() + ".IsUnlocked", false); }
void UpgradeableObject::IsUnlocked(bool value) { SaveService::Set(SafeSaveKeyPrefix() + ".IsUnlocked", value); }
bool UpgradeableObject::IsActive() const { return SaveService::Get(SafeSaveKeyPrefix() + ".IsActive", false); }
void UpgradeableObject::IsActive(bool value) { SaveService::Set(SafeSaveKeyPrefix() + ".IsActive", value); }
bool UpgradeableObject::IsDisabled() const { return SaveService::Get(SafeSaveKeyPrefix() + ".IsDisabled", false); }
void UpgradeableObject::IsDisabled(bool value) { SaveService::Set(SafeSaveKeyPrefix() + ".IsDisabled", value); }

bool UpgradeableObject::CanAfford() const {
  auto* currencies = Zorvik::GetService<CurrencySystem::CurrencyService>();
  auto currency = currencies ? currencies->GetCurrency(0) : nullptr;
  double amount = currency ? currency->Currency() : 0.0;
  // An exact match is enough, and an item priced 0 passes even when no currency is found.
  return amount >= static_cast<double>(price);
}

}  // namespace RuzaduVaved::UpgradeSystem
