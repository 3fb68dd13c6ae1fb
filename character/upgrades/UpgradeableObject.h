#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"

namespace RuzaduVaved::UpgradeSystem {

// One outfit item: its id, the template a controller puts on the character, its picture and
// price in the soft currency. Whether the player owns it, wears it or took it off lives in the
// save store under keys derived from the id; nothing of that is cached. Items are shared by
// everything that shows their category and compared by identity.
class UpgradeableObject {
 public:
  static constexpr std::string_view kSaveKeyPrefix = "com.ruzaduvaved.duzuvorodurid.upgradeableobjects.";

  // Editor data.
  std::string objectID;
  // The template of an UpgradeableObjectHandler.
  engine::Prefab objectTemplate;
  std::shared_ptr<engine::Sprite> previewSprite;
  float price = 0.0f;
  bool canBeAlwaysActive = false;
  bool activeForTeams = false;
  bool isFreeForChooseOutfitMiniGame = false;

  const std::string& ObjectID() const { return objectID; }
  void ObjectID(std::string value) { objectID = std::move(value); }
  const std::shared_ptr<engine::Sprite>& PreviewSprite() const { return previewSprite; }
  const engine::Prefab& ObjectTemplate() const { return objectTemplate; }
  float Price() const { return price; }
  void Price(float value) { price = value; }
  bool CanBeAlwaysActive() const { return canBeAlwaysActive; }
  void CanBeAlwaysActive(bool value) { canBeAlwaysActive = value; }
  bool ActiveForTeams() const { return activeForTeams; }
  void ActiveForTeams(bool value) { activeForTeams = value; }
  bool IsFreeForChooseOutfitMiniGame() const { return isFreeForChooseOutfitMiniGame; }

  // An id with its white space removed, URL-escaped and lower-cased: "Red Cap" gives "redcap".
  static std::string EscapedID(std::string_view id);
  // The prefix followed by the escaped id; the saved flags add ".IsUnlocked" and the like.
  std::string SafeSaveKeyPrefix() const;

  bool IsUnlocked() const;
  void IsUnlocked(bool value);
  bool IsActive() const;
  void IsActive(bool value);
  bool IsDisabled() const;
  void IsDisabled(bool value);

  // The first currency holds at least the price.
  bool CanAfford() const;
  void Unlock() { IsUnlocked(true); }
  void SetActive(bool isActive) { IsActive(isActive); }
};

}  // namespace RuzaduVaved::UpgradeSystem
