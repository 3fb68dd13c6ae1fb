/*
 * Pins down the arithmetic and the storage of the player's career stats. A stat has a target that
 * grows with the draft index; a level gives a percentage of the distance between that target and
 * the remainder, the progress carried over from the last draft. `SetStats` adds those gains to the
 * stats, and `SetDraftIndex` stores new remainders and moves to the next index. Values are written
 * through setters that clamp them, and remainders are kept as JSON text, so damaged text has to be
 * survivable.
 */
#include "character/stats/CharacterStatsService.h"

#include <gtest/gtest.h>

#include <string>

#include "character/stats/IFitnessCharacter.h"
#include "character/stats/RemainderStats.h"
#include "tests/character/stats/StatsFixture.h"

namespace duz::test {
namespace {

using RuzaduVaved::IFitnessCharacter;
using RuzaduVaved::LevelSystem::RemainderStats;
using Calc = StatsTargetAmountSetting::CalculationType;

// Tests call `Start` themselves instead of leaving it to the fixture, which lets them replace the
// targets first or pass the level's stat entries.
class CharacterStatsServiceTest : public StatsFixture {};

TEST_F(CharacterStatsServiceTest, AFreshSaveStartsTheCareerAndWritesAreClamped) {
  Start();
  EXPECT_EQ(stats->GetAge(), 18);
  EXPECT_EQ(stats->GetTeam(), "zorvik");
  EXPECT_EQ(stats->GetName(), "");
  EXPECT_EQ(stats->CurrentFitnessValue(), 0);
  EXPECT_EQ(stats->DraftIndex(), 0);
  EXPECT_TRUE(stats->RemainderStats().empty());
  for (StatsType s : {StatsType::Fame, StatsType::Health, StatsType::Skill, StatsType::Fans, StatsType::Happiness}) {
    EXPECT_EQ(stats->GetStatValueByData(s), 0);
  }
  // A value outside the enum reads as 0 instead of failing.
  EXPECT_EQ(stats->GetStatValueByData(static_cast<StatsType>(9)), 0);

  using Write = void (*)(CharacterStatsService&, int);
  // The getters and setters share one name, so each lambda picks the overload that takes an int.
  // Without a capture it converts to a plain function pointer, which the case table can hold.
  constexpr Write kAge = [](CharacterStatsService& s, int v) { s.Age(v); };
  constexpr Write kCurrentFitnessValue = [](CharacterStatsService& s, int v) { s.CurrentFitnessValue(v); };
  constexpr Write kFans = [](CharacterStatsService& s, int v) { s.Fans(v); };
  constexpr Write kFame = [](CharacterStatsService& s, int v) { s.Fame(v); };
  constexpr Write kSkill = [](CharacterStatsService& s, int v) { s.Skill(v); };
  constexpr Write kChampionship = [](CharacterStatsService& s, int v) { s.Championship(v); };
  constexpr Write kDraftIndex = [](CharacterStatsService& s, int v) { s.DraftIndex(v); };
  struct Case {
    const char* key;
    Write write;
    int written;
    int stored;
  };
  // Age is held between 18 and 40 and fitness between 0 and 100, while fans and championships have
  // a floor of 0. Fame and skill pass through a float: 16777217 needs more than its 24 bits and
  // becomes 16777216, and the largest int ends as 2147483520, the biggest float below 2^31, so it
  // still fits an int.
  const Case cases[] = {
      {".Age", kAge, 41, 40},
      {".Age", kAge, 3, 18},
      {".CurrentFitnessValue", kCurrentFitnessValue, 130, 100},
      {".CurrentFitnessValue", kCurrentFitnessValue, -5, 0},
      {".Fans", kFans, -3, 0},
      {".Fame", kFame, 16777217, 16777216},  // through a float
      {".Skill", kSkill, 2147483647, 2147483520},
      {".Championship", kChampionship, -1, 0},
      {".DraftIndex", kDraftIndex, 7, 7},
  };
  for (const Case& c : cases) {
    c.write(*stats, c.written);
    // Reads the save directly, past the getter, to show that the clamped value is what was stored.
    // The fallback of -99 matches no case, so a missing key cannot pass as a stored 0.
    EXPECT_EQ(SaveService::Get<std::int32_t>(std::string("Zorvik.CharacterStatsService") + c.key, -99), c.stored)
        << c.key << " " << c.written;
  }
  stats->SetTeam("lions");
  stats->SetName("Ray");
  EXPECT_EQ(SaveService::Get<std::string>("Zorvik.CharacterStatsService.Team", ""), "lions");
  EXPECT_EQ(stats->GetName(), "Ray");
}

TEST_F(CharacterStatsServiceTest, TargetsGrowWithTheDraftIndex) {
  // An entry holds the stat, the growth, the base and the kind. Exponential gives base *
  // growth^index, so fame at index 3 is 100 * 2^3 = 800; linear gives base + growth * index, so
  // health is 100 + 3 * 50 = 250. The second fame entry must have no effect.
  targets->targetAmountSettings = {{StatsType::Fame, 2, 100, Calc::Exponential},
                                   {StatsType::Health, 50, 100, Calc::Linear},
                                   {StatsType::Fame, 10, 1, Calc::Linear}};
  Start();
  const float fame[] = {100, 200, 400, 800};
  const float health[] = {100, 150, 200, 250};
  for (int d = 0; d < 4; ++d) {
    stats->DraftIndex(d);
    EXPECT_EQ(stats->GetTargetAmount(StatsType::Fame), fame[d]) << "the first entry of a stat counts";
    EXPECT_EQ(stats->GetTargetAmount(StatsType::Health), health[d]);
  }
  ctx.log().Clear();
  EXPECT_EQ(stats->GetTargetAmount(StatsType::Skill), 0.0f);
  EXPECT_EQ(stats->GetTargetAmount(StatsType::Skill), 0.0f);
  // Two reads without a setting give two log lines: the message is repeated on each call, not
  // reported once.
  EXPECT_EQ(ctx.log().Count("Skill has not setting! Please add"), 2);
}

// The gain is percentage / 100 * (target - remainder), rounded to the nearest whole number, with
// halves going to the even one. Fame's target is 100 at index 0 and 200 at index 1.
TEST_F(CharacterStatsServiceTest, GainIsAShareOfTheDistanceToTheTargetRoundedHalfToEven) {
  struct Case {
    float percentage;
    const char* remainder;
    int draftIndex;
    int gain;
  };
  // With a distance of 100, 12.5 becomes 12, 13.5 becomes 14 and -2.5 becomes -2, the even
  // neighbour each time. At index 1 a remainder of 80 leaves 120, and 15 % of that is 18; a
  // remainder of 300 leaves -100, so a positive percentage takes 15 away.
  const Case cases[] = {
      {15, "", 0, 15},
      {12.5f, "", 0, 12},
      {13.5f, "", 0, 14},
      {-2.5f, "", 0, -2},
      {15, "{\"Fame\":100}", 1, 15},  // drafted at its target: 15 % of the new distance
      {15, "{\"Fame\":80}", 1, 18},
      {15, "{\"Fame\":300}", 1, -15},  // a remainder past the target
      {0, "", 0, 0},
  };
  Start({{StatsType::Fame, 0}});
  for (const Case& c : cases) {
    // The level entry is changed in place after `Start`, which works because the service reads it
    // again on each call.
    level->stats[0].percentage = c.percentage;
    stats->RemainderStatsData(c.remainder);
    stats->DraftIndex(c.draftIndex);
    EXPECT_EQ(stats->GetStatValue(StatsType::Fame), c.gain) << c.percentage << " " << c.remainder;
  }
  EXPECT_EQ(stats->GetStatValue(StatsType::Skill), 0) << "the level lists no entry for it";

  stats->RemainderStatsData("{\"Fame\":80}");
  stats->DraftIndex(1);
  level->stats[0].percentage = 15;
  ctx.log().Clear();
  // This call also writes the four log lines checked next: the target 200, the remainder 80 and
  // the distance 120 that the percentage is applied to.
  int before = stats->GetStatValue(StatsType::Fame);
  EXPECT_EQ(ctx.log().Messages(), (std::vector<std::string>{"Fame old percentage 200", "Old value 80",
                                                            "Fame new percentage 120", "---------------"}));
  stats->SetStats();
  EXPECT_EQ(stats->GetFame(), 18);
  // The gain is measured from the remainder and not from the current stat, so it is the same
  // before and after being added.
  EXPECT_EQ(stats->GetStatValue(StatsType::Fame), before) << "the gain does not depend on the stat";
}

// At index 0 with no remainder the distance is 100, so percentages and gains are the same number.
// Happiness would end at 10 - 50 = -40 and stops at 0, and skill keeps its 7 because the level
// does not list it.
TEST_F(CharacterStatsServiceTest, SetStatsAddsEveryListedGainAndNeverGoesBelowZero) {
  Start({{StatsType::Fame, 15}, {StatsType::Happiness, -50}, {StatsType::Fame, 90}});
  stats->Happiness(10);
  stats->Skill(7);
  stats->SetStats();
  EXPECT_EQ(stats->GetFame(), 15) << "the first entry of the stat";
  EXPECT_EQ(stats->GetHappiness(), 0);
  EXPECT_EQ(stats->GetSkill(), 7);
  stats->SetStats();
  // A second call adds the same 15 again; nothing marks a level's gains as already given.
  EXPECT_EQ(stats->GetFame(), 30);
}

// A remainder is the stat's value limited to the target of the index being left. Fame 130 is
// stored as 100, while health 80 is below its target and stored whole.
TEST_F(CharacterStatsServiceTest, ADraftKeepsTheProgressCappedAtTheOldTarget) {
  Start({{StatsType::Fame, 15}, {StatsType::Health, 15}});
  stats->Fame(130);
  stats->Health(80);
  stats->Skill(100);
  targets->targetAmountSettings[2] = {StatsType::Skill, 2, 100.5f, Calc::Linear};  // 100.5 rounds to 100
  // 101 lies above the target of 100.5, so the cap applies, and rounding half to even makes it 100
  // instead of 101.
  stats->Skill(101);
  stats->SetDraftIndex();
  EXPECT_EQ(stats->DraftIndex(), 1);
  // All five stats are written, including those the level does not list.
  EXPECT_EQ(stats->RemainderStatsData(), "{\"Fame\":100,\"Health\":80,\"Skill\":100,\"Fans\":0,\"Happiness\":0}");
  // At the new index both targets are 200: fame gets 15 % of 200 - 100 = 15, and health 15 % of
  // 200 - 80 = 18.
  EXPECT_EQ(stats->GetStatValue(StatsType::Fame), 15);
  EXPECT_EQ(stats->GetStatValue(StatsType::Health), 18);
  EXPECT_EQ(stats->GetFame(), 130) << "the stats themselves stay";
}

// Entries keep the order in which they were first set; setting an existing stat again changes its
// value in place. That makes the JSON text stable, so it survives being parsed and written again.
TEST_F(CharacterStatsServiceTest, RemainderTableKeepsItsOrderAndReadsBadTextAsEmpty) {
  RemainderStats table = RemainderStats::Parse("{\"Fans\":3,\"Fame\":-1}");
  table.Set(StatsType::Skill, 2);
  table.Set(StatsType::Fans, 4);
  EXPECT_EQ(table.ToJson(), "{\"Fans\":4,\"Fame\":-1,\"Skill\":2}");
  EXPECT_EQ(RemainderStats::Parse(table.ToJson()).ToJson(), table.ToJson());
  // A number written with a decimal point is accepted when it is whole; 1.5 in the list below is
  // not.
  EXPECT_EQ(RemainderStats::Parse("{\"Health\":12.0}").Get(StatsType::Health), 12);

  // The texts cover cut-off JSON, a root that is not an object, a number given as a string, a stat
  // name that is unknown or in the wrong case, a fraction, a value beyond 32 bits and a byte that
  // is not valid UTF-8. One bad entry empties the whole table.
  const char* malformed[] = {"{",           "[1,2]",         "null",          "{\"Fame\":\"10\"}", "{\"Power\":3}",
                             "{\"Fame\":1.5}", "{\"Fame\":4294967296}", "{\"fame\":3}", "\xff"};
  for (const char* text : malformed) {
    ctx.log().Clear();
    RemainderStats read;
    EXPECT_NO_THROW(read = RemainderStats::Parse(text)) << text;
    EXPECT_TRUE(read.empty()) << text;
    EXPECT_TRUE(ctx.log().Has("remainder stats data is not readable", true)) << text;
  }

  Start({{StatsType::Fame, 10}});
  stats->RemainderStatsData("{\"Fame\":");
  EXPECT_EQ(stats->GetStatValue(StatsType::Fame), 10) << "a damaged table counts every remainder as 0";
  stats->Fame(40);
  // The draft does not need the old table to be readable: it writes a complete new one from the
  // current stats, which repairs the damaged text.
  stats->SetDraftIndex();
  EXPECT_EQ(stats->RemainderStatsData(), "{\"Fame\":40,\"Health\":0,\"Skill\":0,\"Fans\":0,\"Happiness\":0}");
}

TEST_F(CharacterStatsServiceTest, AgeAndChampionshipsGrowAtADraft) {
  Start();
  struct Case {
    int age;
    int next;
  };
  // The step is three years from 18 and from 30, but one year from 31 and 39, and 40 stays 40.
  for (Case c : {Case{18, 21}, Case{30, 33}, Case{31, 32}, Case{39, 40}, Case{40, 40}}) {
    stats->Age(c.age);
    stats->SetAge();
    EXPECT_EQ(stats->GetAge(), c.next) << c.age;
  }
  stats->SetChampionship();
  stats->SetChampionship();
  EXPECT_EQ(stats->GetChampionship(), 2);
}

// A character that records the fitness values it is given.
class FitnessRecorder : public engine::Behaviour, public IFitnessCharacter {
 public:
  void SetUpgradeableFitnessObjectsValue(int value, float duration, engine::Ease ease) override {
    values.push_back(value);
    lastDuration = duration;
    lastEase = ease;
  }
  std::vector<int> values;
  // A negative duration and the unset ease cannot be mistaken for what a real call passes, so they
  // show that nothing was received.
  float lastDuration = -1;
  engine::Ease lastEase = engine::Ease::Unset;
};

// Three recorders differ only in how they are switched off: one is active, one has its component
// disabled and one sits on an inactive object. Only the first may be told about a change.
TEST_F(CharacterStatsServiceTest, AddedFitnessIsClampedAndShownOnEveryActiveCharacter) {
  Start();
  auto* shown = ctx.Create("character")->AddComponent<FitnessRecorder>();
  auto* disabled = ctx.Create("disabled character")->AddComponent<FitnessRecorder>();
  disabled->SetEnabled(false);
  engine::GameObject* hidden = ctx.Create("hidden character");
  auto* inactive = hidden->AddComponent<FitnessRecorder>();
  hidden->SetActive(false);

  stats->CurrentFitnessValue(90);
  // 90 + 30 is limited to 100, and further down 20 - 50 is limited to 0. Characters are given the
  // resulting total, not the amount added.
  stats->AddCurrentFitnessValue(30, 0.6f);
  EXPECT_EQ(stats->CurrentFitnessValue(), 100);
  stats->CurrentFitnessValue(20);
  stats->AddCurrentFitnessValue(-50, 0.6f);
  EXPECT_EQ(stats->CurrentFitnessValue(), 0);
  // Just two entries, although the fitness was written four times: setting the value directly does
  // not notify characters, only adding to it does.
  EXPECT_EQ(shown->values, (std::vector<int>{100, 0}));
  EXPECT_EQ(shown->lastDuration, 0.6f);
  EXPECT_EQ(shown->lastEase, engine::Ease::OutBack);
  EXPECT_TRUE(disabled->values.empty());
  EXPECT_TRUE(inactive->values.empty());
}

}  // namespace
}  // namespace duz::test
