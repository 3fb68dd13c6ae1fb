#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace RuzaduVaved::UpgradeSystem {
class UpgradeableObjectData;
}

namespace content {

// The outfit categories of the game, one data asset each ("UpgradeableObjectData/hats"), made
// from the kit's catalogue: ids, names, prices, previews, and item templates that carry each
// item's meshes and materials for the slots to take onto the character.
class OutfitCategories {
 public:
  static constexpr std::string_view kResourcePrefix = "UpgradeableObjectData/";

  static void Register();
  // In the kit's order: bodies, hats, glass, facials, necklace, wrists, accessories.
  static const std::vector<std::string>& Ids();
  // The category asset of this engine; null for an id the game does not have.
  static RuzaduVaved::UpgradeSystem::UpgradeableObjectData* Get(std::string_view id);
};

}  // namespace content
