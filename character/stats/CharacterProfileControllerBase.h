#pragma once

#include "character/stats/StatsProfilerVisualData.h"
#include "core/levels/StatsType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved {

class CharacterStatsService;

// What the two parts of a profile stat bar share: the bar's entry of the visual data, its stat,
// and the stat's saved value and target.
class CharacterProfileControllerBase : public engine::Behaviour {
 public:
  using StatsType = LevelSystem::StatsType;

  // Editor data.
  engine::Ref<StatsProfilerVisualData> scriptable;

  StatsType statsType = StatsType::Fame;
  float relatedTargetAmount = 0.0f;
  int relatedData = 0;
  int index = 0;

  virtual void Init(int position) = 0;
  // Entry `position` of the visual data; null (with an error line) outside the list.
  virtual const StatsProfilerVisualData::Data* GetCurrentData(int position);
  // The target and saved value of `stat`; nothing for a value outside the enumeration.
  virtual void SetRelatedData(StatsType stat);
  virtual int GetRelatedData(StatsType stat);

  void SetStatsType(int position);
  int GetFans();
  int GetFame();
  int GetSkill();
  int GetHealth();
  int GetHappiness();
  int RelatedData() const { return relatedData; }

 protected:
  CharacterStatsService* StatsService();

 private:
  engine::Ref<CharacterStatsService> statsService;
};

}  // namespace RuzaduVaved
