#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "character/stats/RemainderStats.h"
#include "character/stats/StatsTargetAmountSettings.h"
#include "core/levels/LevelBase.h"
#include "core/levels/StatsType.h"
#include "core/registry/BaseService.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved::LevelSystem {
class LevelService;
}

namespace RuzaduVaved {

// The player's career: the five stats, age, championships, draft index, team, name and fitness,
// and the remainder table that carries progress from one draft target to the next. Everything
// lives in the save store; nothing is cached, so every read sees the last write.
class CharacterStatsService : public BaseService<CharacterStatsService> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.CharacterStatsService";
  using StatsType = LevelSystem::StatsType;

  // Editor data: years added at a draft below 31 and from 31 on, and the stats' targets.
  int maxIncrementAge = 2;
  int minIncrementAge = 1;
  engine::Ref<LevelSystem::StatsTargetAmountSettings> targetAmountSettings;

  int ExecutionOrder() const override { return -99; }
  std::string SaveKeyPrefix() const override { return "Zorvik.CharacterStatsService"; }

  // Saved values. The stats, championships and draft index are stored as max(0, value) through
  // a single-precision float; age is clamped to 18..40 and fitness to 0..100.
  int Fans() const;
  void Fans(int value);
  int Fame() const;
  void Fame(int value);
  int Skill() const;
  void Skill(int value);
  int Health() const;
  void Health(int value);
  int Happiness() const;
  void Happiness(int value);
  int Age() const;
  void Age(int value);
  int Championship() const;
  void Championship(int value);
  int DraftIndex() const;
  void DraftIndex(int value);
  std::string RemainderStatsData() const;
  void RemainderStatsData(const std::string& value);
  std::string Team() const;
  void Team(const std::string& value);
  std::string Name() const;
  void Name(const std::string& value);
  int CurrentFitnessValue() const;
  void CurrentFitnessValue(int value);
  LevelSystem::RemainderStats RemainderStats() const;
  void RemainderStats(const LevelSystem::RemainderStats& table);

  int GetFans() const { return Fans(); }
  int GetFame() const { return Fame(); }
  int GetSkill() const { return Skill(); }
  int GetHealth() const { return Health(); }
  int GetHappiness() const { return Happiness(); }
  int GetAge() const { return Age(); }
  int GetChampionship() const { return Championship(); }
  std::string GetTeam() const { return Team(); }
  std::string GetName() const { return Name(); }

  // The stat's target for the saved draft index (0 with an error line without a setting).
  float GetTargetAmount(StatsType stat) const;
  // The gain the current level gives the stat: its percentage of the distance from the stat's
  // remainder to its target, rounded half to even; 0 when the level lists no entry for it.
  int GetStatValue(StatsType stat);
  // The saved value of the stat; 0 for a value outside the enumeration.
  int GetStatValueByData(StatsType stat) const;
  // The current level's first entry for the stat, or null.
  const LevelSystem::LevelBase::Stats* GetStat(StatsType stat);

  // Adds each stat's gain, in the order Fans, Fame, Skill, Health, Happiness.
  void SetStats();
  void SetAge();
  void SetChampionship();
  void SetTeam(const std::string& team) { Team(team); }
  void SetName(const std::string& name) { Name(name); }
  // Stores the remainder table, then moves on to the next draft.
  void SetDraftIndex();
  void SetRemainderStat();
  // Adds to the fitness value and tweens every active character's muscles to it.
  void AddCurrentFitnessValue(int impact, float duration);

 private:
  std::string Key(std::string_view property) const { return SaveKeyPrefix() + std::string(property); }
  int GetCount(std::string_view property) const;
  void SetCount(std::string_view property, std::int64_t value);
  void SetStatValue(StatsType stat, std::int64_t value);
  LevelSystem::LevelService* Levels();

  engine::Ref<LevelSystem::LevelService> levelService;
};

}  // namespace RuzaduVaved
