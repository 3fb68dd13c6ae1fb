/*
 * Adds the career's components to the scene's services object and fills them from registered
 * assets. Those assets must be registered first, since everything here is looked up by resource
 * name.
 */
#include "content/career/CareerServices.h"

#include <string>

#include "character/stats/CharacterStatsService.h"
#include "character/upgrades/CharacterUpgradeService.h"
#include "content/career/OutfitCategories.h"
#include "content/career/OutfitDebugOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace content {

void AddCareerServices(engine::GameObject* services) {
  if (!services) return;
  auto* stats = services->AddComponent<RuzaduVaved::CharacterStatsService>();
  // Two years a draft while young, one from 31 on.
  stats->maxIncrementAge = 2;
  stats->minIncrementAge = 1;
  stats->targetAmountSettings = engine::Resources::Load<RuzaduVaved::LevelSystem::StatsTargetAmountSettings>(
      RuzaduVaved::LevelSystem::StatsTargetAmountSettings::kResourceName);
  auto* upgrades = services->AddComponent<RuzaduVaved::UpgradeSystem::CharacterUpgradeService>();
  // The order of Ids is the order of the service's list. Get returns null for a category that is
  // not registered yet, and the entry is added without a check.
  for (const std::string& id : OutfitCategories::Ids()) upgrades->upgradeableObjectDatas.emplace_back(OutfitCategories::Get(id));
  services->AddComponent<OutfitDebugOptions>();
}

}  // namespace content
