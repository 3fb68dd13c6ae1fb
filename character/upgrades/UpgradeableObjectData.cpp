/*
 * Answers questions about one category's item list by scanning it in order, and changes the items'
 * flags by id. Nothing is cached, so a query made after an unlock or a change of outfit sees the
 * new state. The list of locked items feeds the random pick and the upgrade checks, while a
 * price-sorted copy serves the two priced offers. Null entries in the list are tolerated
 * throughout.
 */
#include "character/upgrades/UpgradeableObjectData.h"

#include <algorithm>

#include "core/utilities/IEnumerableExtensions.h"
#include "core/utilities/StringExtensions.h"
#include "engine/core/Log.h"

namespace RuzaduVaved::UpgradeSystem {

UpgradeableObjectData::Item UpgradeableObjectData::GetActiveObject() const {
  for (const Item& item : upgradeableObjects) {
    if (item && item->IsActive()) return item;
  }
  return nullptr;
}

UpgradeableObjectData::Item UpgradeableObjectData::GetFirstUnlockedObject() const {
  for (const Item& item : upgradeableObjects) {
    if (item && item->IsUnlocked()) return item;
  }
  return nullptr;
}

// Hands back the front entry unchecked, so the result is null for an empty list and also when the
// first entry is itself null.
UpgradeableObjectData::Item UpgradeableObjectData::GetFirstObject() const {
  return upgradeableObjects.empty() ? nullptr : upgradeableObjects.front();
}

UpgradeableObjectData::Item UpgradeableObjectData::GetActiveOrFirstAvailableObject() const {
  if (Item active = GetActiveObject()) return active;
  if (Item unlocked = GetFirstUnlockedObject()) return unlocked;
  return GetFirstObject();
}

std::vector<UpgradeableObjectData::Item> UpgradeableObjectData::GetLockedObjects() const {
  std::vector<Item> locked;
  for (const Item& item : upgradeableObjects) {
    if (item && !item->IsUnlocked()) locked.push_back(item);
  }
  return locked;
}

UpgradeableObjectData::Item UpgradeableObjectData::GetRandomLockedObject() const {
  return IEnumerableExtensions::GetRandom(GetLockedObjects());
}

engine::Prefab UpgradeableObjectData::GetActiveObjectTemplate() const {
  Item active = GetActiveObject();
  return active ? active->objectTemplate : engine::Prefab();
}

UpgradeableObjectData::Item UpgradeableObjectData::GetObjectByID(std::string_view objectID) const {
  for (const Item& item : upgradeableObjects) {
    if (item && item->objectID == objectID) return item;
  }
  return nullptr;
}

// Compares by address, not by id: an item of another category with the same id does not count,
// while one reached through a copied category does, since copies share the records.
bool UpgradeableObjectData::HasUpgradeObject(const UpgradeableObject* item) const {
  return item && std::any_of(upgradeableObjects.begin(), upgradeableObjects.end(),
                             [item](const Item& i) { return i.get() == item; });
}

UpgradeableObjectData::Item UpgradeableObjectData::FirstLockedByPrice(bool ascending) const {
  // Sorting a copy leaves the shop order untouched. Null entries are dropped first because the
  // comparison reads the price through the pointer.
  std::vector<Item> sorted;
  for (const Item& item : upgradeableObjects) {
    if (item) sorted.push_back(item);
  }
  // The stable sort keeps list order among equal prices: for 300, 100, 100 in ascending order the
  // second item comes first, and it is the one returned if it is locked.
  std::stable_sort(sorted.begin(), sorted.end(), [ascending](const Item& a, const Item& b) {
    return ascending ? a->price < b->price : a->price > b->price;
  });
  for (const Item& item : sorted) {
    if (!item->IsUnlocked()) return item;
  }
  return nullptr;
}

UpgradeableObjectData::Item UpgradeableObjectData::GetObjectForCurrencyUpgrade() const { return FirstLockedByPrice(true); }
UpgradeableObjectData::Item UpgradeableObjectData::GetObjectForRewardedUpgrade() const { return FirstLockedByPrice(false); }

bool UpgradeableObjectData::CanUpgrade() const { return !GetLockedObjects().empty(); }

bool UpgradeableObjectData::CanAfford() const {
  for (const Item& item : GetLockedObjects()) {
    if (item->CanAfford()) return true;
  }
  return false;
}

// False when nothing is locked as well, so it cannot stand in for a test that items remain.
bool UpgradeableObjectData::HasOnlyOneUpgradeLeft() const { return GetLockedObjects().size() == 1; }

bool UpgradeableObjectData::HasUnlockedObject() const { return GetFirstUnlockedObject() != nullptr; }

void UpgradeableObjectData::UnlockObjectByID(std::string_view objectID) {
  if (Item item = GetObjectByID(objectID)) item->Unlock();
}

void UpgradeableObjectData::SetActiveObjectByID(std::string_view objectID) {
  // This runs before the lookup, so an id the category does not have still takes the ordinary
  // items off and wears nothing in their place.
  for (const Item& item : upgradeableObjects) {
    if (item && !item->canBeAlwaysActive) item->SetActive(false);
  }
  if (Item item = GetObjectByID(objectID)) {
    item->SetActive(true);
    engine::Log::Info(item->IsActive() ? "ACTIVE" : "INACTIVE");
  }
}

void UpgradeableObjectData::SetInactiveObjectByID(std::string_view objectID) {
  if (Item item = GetObjectByID(objectID)) item->SetActive(false);
}

void UpgradeableObjectData::AssignMissingIDs() {
  for (const Item& item : upgradeableObjects) {
    if (!item || !item->objectTemplate) continue;
    // An id made only of white space counts as missing; any other id is kept as it is.
    if (!StringExtensions::RemoveAllWhiteSpaces(item->objectID).empty()) continue;
    item->objectID = UpgradeableObject::EscapedID(item->objectTemplate.name());
  }
}

void UpgradeableObjectData::SetPrices(int basePrice, int additionalPrice) {
  (void)basePrice;
  for (std::size_t k = 0; k < upgradeableObjects.size(); ++k) {
    if (upgradeableObjects[k]) {
      // The factor follows the list position, null entries included: with additionalPrice 50,
      // indexes 0, 1 and 2 cost 50, 100 and 150. Multiplying as long long keeps a large step from
      // overflowing int.
      upgradeableObjects[k]->price = static_cast<float>(static_cast<long long>(k + 1) * additionalPrice);
    }
  }
}

}  // namespace RuzaduVaved::UpgradeSystem
