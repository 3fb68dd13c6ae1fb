#include "content/career/CareerServices.h"

#include "character/stats/CharacterStatsService.h"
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
}

}  // namespace content
