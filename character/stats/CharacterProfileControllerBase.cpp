/*
 * Finds a stat bar's visual entry and loads its stat's saved numbers. A position selects the
 * entry, the entry names the stat, and the stat is the key for reading value and target from the
 * stats service into the shared fields.
 */
#include "character/stats/CharacterProfileControllerBase.h"

#include <string>

#include "character/stats/CharacterStatsService.h"
#include "character/stats/StatsTypeNames.h"
#include "core/registry/Zorvik.h"
#include "engine/core/Log.h"

namespace RuzaduVaved {

// Looked up on first use; a lookup that found nothing is tried again at the next call.
CharacterStatsService* CharacterProfileControllerBase::StatsService() {
  if (!statsService) statsService = Zorvik::GetService<CharacterStatsService>();
  return statsService.get();
}

const StatsProfilerVisualData::Data* CharacterProfileControllerBase::GetCurrentData(int position) {
  if (!scriptable || position < 0 || position >= static_cast<int>(scriptable->datas.size())) {
    engine::Log::Error("Stat bar " + name() + ": no visual data entry " + std::to_string(position));
    return nullptr;
  }
  return &scriptable->datas[static_cast<std::size_t>(position)];
}

// A position outside the list leaves the previous stat in place.
void CharacterProfileControllerBase::SetStatsType(int position) {
  if (const auto* data = GetCurrentData(position)) statsType = data->statsType;
}

// For an undefined stat or a missing service both fields keep their last figures.
void CharacterProfileControllerBase::SetRelatedData(StatsType stat) {
  if (!LevelSystem::StatsTypeNames::IsDefined(stat)) return;
  CharacterStatsService* stats = StatsService();
  if (!stats) return;
  relatedTargetAmount = stats->GetTargetAmount(stat);
  relatedData = stats->GetStatValueByData(stat);
}

// Refreshes the target as well as the returned value, so callers can read relatedTargetAmount
// right after it.
int CharacterProfileControllerBase::GetRelatedData(StatsType stat) {
  SetRelatedData(stat);
  return relatedData;
}

int CharacterProfileControllerBase::GetFans() { return StatsService() ? StatsService()->GetFans() : 0; }
int CharacterProfileControllerBase::GetFame() { return StatsService() ? StatsService()->GetFame() : 0; }
int CharacterProfileControllerBase::GetSkill() { return StatsService() ? StatsService()->GetSkill() : 0; }
int CharacterProfileControllerBase::GetHealth() { return StatsService() ? StatsService()->GetHealth() : 0; }
int CharacterProfileControllerBase::GetHappiness() { return StatsService() ? StatsService()->GetHappiness() : 0; }

}  // namespace RuzaduVaved
