#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "character/upgrades/UpgradeableObject.h"
#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

namespace RuzaduVaved::UpgradeSystem {

// One outfit category ("bodies", "hats", ...): its tab's title and icons and its items in shop
// order. Every query reads the saved flags afresh. A copy (the dressing room makes one) shares
// the item records and is never saved.
class UpgradeableObjectData : public engine::Asset {
 public:
  using Item = std::shared_ptr<UpgradeableObject>;

  // Editor data.
  std::string dataId;
  std::string dataName;
  std::shared_ptr<engine::Sprite> dataIcon;
  std::shared_ptr<engine::Sprite> dataIconForChooseOutfitMiniGame;
  bool isHelmet = false;
  std::vector<Item> upgradeableObjects;

  const std::string& DataId() const { return dataId; }
  const std::string& DataName() const { return dataName; }
  const std::shared_ptr<engine::Sprite>& DataIcon() const { return dataIcon; }
  const std::shared_ptr<engine::Sprite>& DataIconForChooseOutfitMiniGame() const {
    return dataIconForChooseOutfitMiniGame;
  }
  bool IsHelmet() const { return isHelmet; }
  const std::vector<Item>& UpgradeableObjects() const { return upgradeableObjects; }
  void UpgradeableObjects(std::vector<Item> items) { upgradeableObjects = std::move(items); }

  // The first worn item, in list order (a tattoo-like item counts).
  Item GetActiveObject() const;
  Item GetFirstUnlockedObject() const;
  Item GetFirstObject() const;
  // The worn item, else the first owned one, else the first one.
  Item GetActiveOrFirstAvailableObject() const;
  std::vector<Item> GetLockedObjects() const;
  Item GetRandomLockedObject() const;
  engine::Prefab GetActiveObjectTemplate() const;
  // The first item whose id is exactly `objectID`.
  Item GetObjectByID(std::string_view objectID) const;
  bool HasUpgradeObject(std::string_view objectID) const { return GetObjectByID(objectID) != nullptr; }
  bool HasUpgradeObject(const UpgradeableObject* item) const;
  // The cheapest (dearest) item not owned; of equal prices the earlier one.
  Item GetObjectForCurrencyUpgrade() const;
  Item GetObjectForRewardedUpgrade() const;
  bool CanUpgrade() const;
  bool IsMaxedOut() const { return !CanUpgrade(); }
  // Some item is not owned and affordable.
  bool CanAfford() const;
  bool HasNewUpgrade() const { return CanAfford(); }
  bool HasOnlyOneUpgradeLeft() const;
  bool HasUnlockedObject() const;

  void UnlockObjectByID(std::string_view objectID);
  // Takes every item that is not tattoo-like off, then wears this one (when the category has it).
  void SetActiveObjectByID(std::string_view objectID);
  void SetInactiveObjectByID(std::string_view objectID);

  // Authoring: items without an id take the escaped name of their template.
  void AssignMissingIDs();
  // Authoring: item k (from 1) costs k times `additionalPrice`; `basePrice` is not used.
  void SetPrices(int basePrice, int additionalPrice);

 private:
  Item FirstLockedByPrice(bool ascending) const;
};

}  // namespace RuzaduVaved::UpgradeSystem
