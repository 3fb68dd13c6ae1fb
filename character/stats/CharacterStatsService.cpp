/*
 * Keeps the player's career in the save store and works out how levels and drafts change it.
 * SetStats turns the current level's percentages into gains on the saved stats. SetDraftIndex
 * records where each stat stands, capped at its target, as the remainder table and then raises the
 * index that selects the targets. Later gains are therefore measured from the recorded remainder
 * to the new draft's target.
 */
#include "character/stats/CharacterStatsService.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "character/stats/IFitnessCharacter.h"
#include "character/stats/StatsTypeNames.h"
#include "core/levels/LevelService.h"
#include "core/registry/Zorvik.h"
#include "core/save/SaveService.h"
#include "engine/core/Invariant.h"
#include "engine/core/Log.h"

namespace RuzaduVaved {

using LevelSystem::StatsTypeNames;
using SaveSystem::SaveService;

namespace {

// Also the age read from a save that holds none.
constexpr int kMinAge = 18;
constexpr int kMaxAge = 40;
// The largest float below 2^31: a count that large stays a positive int.
constexpr float kLargestCount = 2147483520.0f;

// max(0, value) through a single-precision float, as the store keeps counts.
std::int32_t StoredCount(std::int64_t value) {
  // A float is exact for whole numbers only up to 2^24, so 16777217 is stored as 16777216. The cap
  // is needed because 2147483647 becomes 2^31 as a float, which no longer fits the int it is cast
  // to.
  float f = static_cast<float>(std::max<std::int64_t>(0, value));
  return static_cast<std::int32_t>(std::min(f, kLargestCount));
}

std::int32_t Clamp(std::int64_t value, int lo, int hi) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, lo, hi));
}

// Halves to even, as the default rounding mode does; saturated to the int range.
std::int32_t RoundHalfEven(float value) {
  // 2.5 gives 2 and 3.5 gives 4. NaN and values outside the int range are caught before the cast,
  // where converting them would be undefined behaviour.
  if (std::isnan(value)) return 0;
  float r = std::nearbyint(value);
  if (r >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (r < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

}  // namespace

int CharacterStatsService::GetCount(std::string_view property) const {
  return SaveService::Get<std::int32_t>(Key(property), 0);
}

// Takes 64 bits so that a sum beyond the int range arrives intact and is limited by StoredCount
// instead of overflowing in the caller.
void CharacterStatsService::SetCount(std::string_view property, std::int64_t value) {
  SaveService::Set<std::int32_t>(Key(property), StoredCount(value));
}

int CharacterStatsService::Fans() const { return GetCount(".Fans"); }
void CharacterStatsService::Fans(int value) { SetCount(".Fans", value); }
int CharacterStatsService::Fame() const { return GetCount(".Fame"); }
void CharacterStatsService::Fame(int value) { SetCount(".Fame", value); }
int CharacterStatsService::Skill() const { return GetCount(".Skill"); }
void CharacterStatsService::Skill(int value) { SetCount(".Skill", value); }
int CharacterStatsService::Health() const { return GetCount(".Health"); }
void CharacterStatsService::Health(int value) { SetCount(".Health", value); }
int CharacterStatsService::Happiness() const { return GetCount(".Happiness"); }
void CharacterStatsService::Happiness(int value) { SetCount(".Happiness", value); }
int CharacterStatsService::Championship() const { return GetCount(".Championship"); }
void CharacterStatsService::Championship(int value) { SetCount(".Championship", value); }
int CharacterStatsService::DraftIndex() const { return GetCount(".DraftIndex"); }
void CharacterStatsService::DraftIndex(int value) { SetCount(".DraftIndex", value); }

int CharacterStatsService::Age() const { return SaveService::Get<std::int32_t>(Key(".Age"), kMinAge); }
void CharacterStatsService::Age(int value) { SaveService::Set<std::int32_t>(Key(".Age"), Clamp(value, kMinAge, kMaxAge)); }

int CharacterStatsService::CurrentFitnessValue() const {
  return SaveService::Get<std::int32_t>(Key(".CurrentFitnessValue"), 0);
}
void CharacterStatsService::CurrentFitnessValue(int value) {
  SaveService::Set<std::int32_t>(Key(".CurrentFitnessValue"), Clamp(value, 0, 100));
}

std::string CharacterStatsService::RemainderStatsData() const {
  return SaveService::Get<std::string>(Key(".RemainderStatsData"), "");
}
void CharacterStatsService::RemainderStatsData(const std::string& value) {
  SaveService::Set<std::string>(Key(".RemainderStatsData"), value);
}
std::string CharacterStatsService::Team() const { return SaveService::Get<std::string>(Key(".Team"), "zorvik"); }
void CharacterStatsService::Team(const std::string& value) { SaveService::Set<std::string>(Key(".Team"), value); }
std::string CharacterStatsService::Name() const { return SaveService::Get<std::string>(Key(".Name"), ""); }
void CharacterStatsService::Name(const std::string& value) { SaveService::Set<std::string>(Key(".Name"), value); }

// Parsed from the saved text at each call, so a change to the returned table is lost unless it is
// handed back to the setter.
LevelSystem::RemainderStats CharacterStatsService::RemainderStats() const {
  return LevelSystem::RemainderStats::Parse(RemainderStatsData());
}
void CharacterStatsService::RemainderStats(const LevelSystem::RemainderStats& table) {
  RemainderStatsData(table.ToJson());
}

// Depends on the saved draft index: the same stat can have another target once SetDraftIndex has
// run.
float CharacterStatsService::GetTargetAmount(StatsType stat) const {
  if (!targetAmountSettings) {
    engine::Log::Error("CharacterStatsService has no stats target settings");
    return 0.0f;
  }
  return targetAmountSettings->GetCurrentStateTargetAmount(stat, DraftIndex());
}

int CharacterStatsService::GetStatValueByData(StatsType stat) const {
  switch (stat) {
    case StatsType::Fame:
      return Fame();
    case StatsType::Health:
      return Health();
    case StatsType::Skill:
      return Skill();
    case StatsType::Fans:
      return Fans();
    case StatsType::Happiness:
      return Happiness();
  }
  return 0;
}

// The stat's name becomes its save key, so it must match the key its accessor uses: Fame() reads
// ".Fame", and a differently spelled name would write a value that it never sees. A stat without a
// name stores nothing.
void CharacterStatsService::SetStatValue(StatsType stat, std::int64_t value) {
  std::string_view name = StatsTypeNames::Name(stat);
  if (name.empty()) return;
  SetCount("." + std::string(name), value);
}

LevelSystem::LevelService* CharacterStatsService::Levels() {
  if (!levelService) levelService = Zorvik::GetService<LevelSystem::LevelService>();
  return levelService.get();
}

const LevelSystem::LevelBase::Stats* CharacterStatsService::GetStat(StatsType stat) {
  LevelSystem::LevelService* levels = Levels();
  LevelSystem::LevelBase* level = levels ? levels->CurrentLevel() : nullptr;
  if (!level) return nullptr;
  for (const auto& entry : level->StatsList()) {
    if (entry.statsType == stat) return &entry;
  }
  return nullptr;
}

// The gain is measured from the remainder, not from the current value, so repeated levels with the
// same percentage add equal amounts within a draft. With target 200, remainder 50 and percentage
// 10, the distance is 150 * 0.01 = 1.5 and the gain 15. A remainder above the target gives a
// negative gain.
int CharacterStatsService::GetStatValue(StatsType stat) {
  float target = GetTargetAmount(stat);
  std::int32_t remainder = RemainderStats().Get(stat);
  std::string name(StatsTypeNames::Name(stat));
  engine::Log::Info(name + " old percentage " + engine::Invariant::ToString(target));
  engine::Log::Info("Old value " + std::to_string(remainder));
  engine::Log::Info(name + " new percentage " + engine::Invariant::ToString(target - static_cast<float>(remainder)));
  engine::Log::Info("---------------");
  const LevelSystem::LevelBase::Stats* entry = GetStat(stat);
  if (!entry) return 0;
  float distance = (target - static_cast<float>(remainder)) * 0.01f;
  float gain = distance * entry->percentage;
  return RoundHalfEven(gain);
}

void CharacterStatsService::SetStats() {
  for (StatsType stat : {StatsType::Fans, StatsType::Fame, StatsType::Skill, StatsType::Health, StatsType::Happiness}) {
    std::int64_t value = GetStatValueByData(stat);
    // The sum is made in 64 bits and limited on saving, so a negative gain can take a stat down to
    // 0 but no lower.
    SetStatValue(stat, value + GetStatValue(stat));
  }
}

// With the default increments, 30 becomes 32, 31 also becomes 32, and 40 stays 40.
void CharacterStatsService::SetAge() {
  std::int64_t age = Age();
  Age(static_cast<int>(std::clamp<std::int64_t>(age + (age < 31 ? maxIncrementAge : minIncrementAge), kMinAge, kMaxAge)));
}

void CharacterStatsService::SetChampionship() { SetCount(".Championship", static_cast<std::int64_t>(Championship()) + 1); }

void CharacterStatsService::SetRemainderStat() {
  LevelSystem::RemainderStats table = RemainderStats();
  for (StatsType stat : StatsTypeNames::All()) {
    std::int32_t value = GetStatValueByData(stat);
    float target = GetTargetAmount(stat);
    // Progress beyond the target is not carried over: 130 against a target of 100 is recorded as
    // 100, while 80 stays 80. The saved stat itself is not changed.
    if (target < static_cast<float>(value)) value = RoundHalfEven(target);
    table.Set(stat, value);
  }
  RemainderStats(table);
}

// The order matters: the remainders are capped with the targets of the draft being finished, and
// raising the index first would cap them with the next draft's.
void CharacterStatsService::SetDraftIndex() {
  SetRemainderStat();
  SetCount(".DraftIndex", static_cast<std::int64_t>(DraftIndex()) + 1);
}

void CharacterStatsService::AddCurrentFitnessValue(int impact, float duration) {
  CurrentFitnessValue(static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(CurrentFitnessValue()) + impact, 0, 100)));
  // Read back after saving so that the characters get the clamped value: 95 plus an impact of 10
  // shows as 100.
  int value = CurrentFitnessValue();
  for (IFitnessCharacter* character : engine::Object::FindObjectsOfType<IFitnessCharacter>()) {
    // The interface itself does not tell whether its object is active, hence the cast to
    // Behaviour. A character that is not a Behaviour is not filtered out and still gets the value.
    auto* behaviour = dynamic_cast<engine::Behaviour*>(character);
    if (behaviour && !behaviour->isActiveAndEnabled()) continue;
    character->SetUpgradeableFitnessObjectsValue(value, duration, engine::Ease::OutBack);
  }
}

}  // namespace RuzaduVaved
