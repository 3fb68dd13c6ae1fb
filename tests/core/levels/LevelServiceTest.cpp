/*
 * Checks how a level number becomes a level, first on the static choice function alone and then
 * through a loaded game scene. The choice tests cover playing the set in order, wrapping, and the
 * shuffled passes over the repeatable levels. The scene tests write save keys and settings before
 * loading, because the service picks its level during the load, and then read the level, its
 * handler and the saved values. They also cover the fitness levels, an empty pool and the ad after
 * a win.
 */
#include "core/levels/LevelService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/save/SaveService.h"
#include "engine/core/Random.h"
#include "tests/core/levels/LevelFlowFixture.h"

namespace {

using duz::test::LevelShape;
using duz::test::MakeTemplateLevel;
using RuzaduVaved::SaveSystem::SaveService;
using namespace RuzaduVaved::LevelSystem;

// Levels "L0".."L<count-1>"; those at `repeatable` positions can repeat.
std::vector<std::shared_ptr<LevelBase>> Levels(int count, const std::vector<int>& repeatable) {
  std::vector<std::shared_ptr<LevelBase>> out;
  for (int i = 0; i < count; ++i) {
    bool repeats = std::find(repeatable.begin(), repeatable.end(), i) != repeatable.end();
    // Only the id and the repeat flag matter to the choice, so the levels have no mini games,
    // handlers or canvas.
    out.push_back(MakeTemplateLevel({"L" + std::to_string(i), {}, {}, false, repeats}));
  }
  return out;
}

// The upper bound is excluded: Range(30, 50) gives the 20 numbers 30 to 49.
std::vector<int> Range(int from, int to) {
  std::vector<int> out;
  for (int i = from; i < to; ++i) out.push_back(i);
  return out;
}

TEST(LevelChoice, PlaysTheSetInOrderThenItsRepeatableLevels) {
  duz::test::GameTestContext ctx;
  struct Case {
    int count;
    std::vector<int> repeatable;
    int n;
    const char* expected;
  };
  // Numbers inside the set index it directly and negative ones give the first level. Past the end,
  // a set without repeatable levels wraps, so 12 of 5 gives L2; otherwise only the repeatable ones
  // play, so with L2 alone both 5 and 99 give L2.
  const Case cases[] = {
      {5, {}, 0, "L0"},   {5, {}, 4, "L4"},   {5, {}, 5, "L0"},  {5, {}, 12, "L2"},  {5, {}, -3, "L0"},
      {5, {2}, 4, "L4"},  {5, {2}, 5, "L2"},  {5, {2}, 99, "L2"}, {1, {0}, 7, "L0"},
      // With three repeatable levels the first half is the first of them alone.
      {6, {1, 3, 4}, 6, "L1"}, {6, {1, 3, 4}, 9, "L1"}, {6, {1, 3, 4}, 3000, "L1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.count) + ", n " + std::to_string(c.n));
    auto levels = Levels(c.count, c.repeatable);
    EXPECT_EQ(LevelService::ChooseLevel(levels, c.n)->ID(), c.expected);
  }
}

TEST(LevelChoice, EachPassIsAFixedOrderOfTheRepeatableLevelsInTwoHalves) {
  duz::test::GameTestContext ctx;
  std::vector<int> repeatable = Range(30, 50);  // 20 of 50 repeat
  auto levels = Levels(50, repeatable);
  // The halves follow the order of the list: L30 to L39 come first in every pass and L40 to L49
  // second, and shuffling stays within a half.
  std::set<std::string> firstHalf, secondHalf;
  for (int i = 30; i < 40; ++i) firstHalf.insert("L" + std::to_string(i));
  for (int i = 40; i < 50; ++i) secondHalf.insert("L" + std::to_string(i));

  std::vector<std::vector<std::string>> passes;
  for (int pass = 0; pass < 4; ++pass) {
    std::vector<std::string> order;
    for (int position = 0; position < 20; ++position) {
      // The passes begin right after the 50 levels, 20 numbers each. Number 75 is 50 + 20 + 5,
      // which is pass 1 at position 5, the entry compared below.
      order.push_back(LevelService::ChooseLevel(levels, 50 + 20 * pass + position)->ID());
    }
    // Each set is built from ten picks and must equal a half of ten levels, so a level repeated
    // within a half would leave the set too small and fail the comparison.
    std::set<std::string> firstPicks(order.begin(), order.begin() + 10), secondPicks(order.begin() + 10, order.end());
    EXPECT_EQ(firstPicks, firstHalf) << "pass " << pass;
    EXPECT_EQ(secondPicks, secondHalf) << "pass " << pass;
    passes.push_back(order);
  }
  EXPECT_NE(passes[0], passes[1]);
  // The same number plays the same level however often it is asked.
  EXPECT_EQ(LevelService::ChooseLevel(levels, 75)->ID(), passes[1][5]);

  // Other code sees the generator as if nothing had happened.
  engine::Random::InitState(99);
  std::vector<int> expected;
  for (int i = 0; i < 5; ++i) expected.push_back(engine::Random::Range(0, 1000));
  engine::Random::InitState(99);
  // Number 80 lies beyond the 50 levels, so it needs the order of a pass. The draws that follow
  // must equal those made from the same seed without this call, so the choice has to leave the
  // generator's state as it found it.
  LevelService::ChooseLevel(levels, 80);
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) seen.push_back(engine::Random::Range(0, 1000));
  EXPECT_EQ(seen, expected);
}

class LevelServiceTest : public duz::test::LevelFlowTest {
 protected:
  // The service takes the set as a raw pointer, so the caller must hold the returned shared_ptr
  // for as long as the service uses it.
  std::shared_ptr<LevelSet> Fitness(int count) {
    auto set = std::make_shared<LevelSet>();
    for (int i = 0; i < count; ++i) set->levels.push_back(MakeTemplateLevel({"F" + std::to_string(i), {"g"}, {"g"}}));
    return set;
  }
};

TEST_F(LevelServiceTest, TheSavedLevelNumberChoosesTheLevelAndTheHandlerRegisters) {
  // Number 1 is the second entry of the remote list "b", "a", which gives "a". The pool's own
  // order would give "b", so the result shows which list is used.
  SaveService::Set<std::int32_t>("Zorvik.LevelService.CurrentLevelNumber", 1);
  Settings(R"({"activeGameSetup":"{\"id\":\"remote\",\"levels\":[{\"id\":\"b\"},{\"id\":\"a\"}]}"})");
  LoadGame({MakeTemplateLevel({"a", {"g"}, {"g"}}), MakeTemplateLevel({"b", {"g"}, {"g"}})});
  EXPECT_TRUE(ctx.log().Has("Current level set id: remote"));
  ASSERT_NE(levels->CurrentLevel(), nullptr);
  EXPECT_EQ(levels->CurrentLevel()->ID(), "a");
  EXPECT_EQ(levels->CurrentLevelSetId(), "remote");
  // The template level is up under the level service, linked both ways.
  ASSERT_NE(levels->CurrentLevelHandler(), nullptr);
  EXPECT_EQ(levels->CurrentLevelHandler()->HandlerObject()->transform()->parent(), levels->transform());
  EXPECT_EQ(levels->CurrentLevel()->LevelHandler(), levels->CurrentLevelHandler());
  EXPECT_EQ(levels->CurrentLevelHandler()->Level(), levels->CurrentLevel());
}

TEST_F(LevelServiceTest, SavedNumbersOutOfRangeReadAsZero) {
  SaveService::Set<std::int32_t>("Zorvik.LevelService.CurrentLevelNumber", -4);
  Settings("{}");
  LoadGame({MakeTemplateLevel({"a", {"g"}, {"g"}}), MakeTemplateLevel({"b", {"g"}, {"g"}})});
  EXPECT_EQ(levels->CurrentLevelNumber(), 0);
  EXPECT_EQ(levels->CurrentLevel()->ID(), "a");
  EXPECT_EQ(levels->LastDailyHoroscopeResetDay(), -1);

  auto fitness = Fitness(3);
  levels->fitnessLevels = fitness.get();
  levels->CurrentFitnessLevelNumber(2);
  EXPECT_EQ(levels->CurrentFitnessLevelNumber(), 2);
  // Three fitness levels allow the numbers 0 to 2, so 3 goes back to 0, and 0 is also what gets
  // saved.
  levels->CurrentFitnessLevelNumber(3);
  EXPECT_EQ(SaveService::Get<std::int32_t>("Zorvik.LevelService.CurrentFitnessLevelNumber", -1), 0);
  // Writes past the setter, so here it is the read that must turn the out-of-range 7 into 0.
  SaveService::Set<std::int32_t>("Zorvik.LevelService.CurrentFitnessLevelNumber", 7);
  EXPECT_EQ(levels->CurrentFitnessLevelNumber(), 0);
}

TEST_F(LevelServiceTest, TheFitnessFlagPlaysTheFitnessLevelOnceAndItsWinDoesNotCount) {
  SaveService::Set<std::int32_t>("Zorvik.LevelService.CurrentLevelNumber", 4);
  SaveService::Set<std::int32_t>("Zorvik.LevelService.CurrentFitnessLevelNumber", 1);
  SaveService::Set("Zorvik.LevelService.WillPlayFitnessLevel", true);
  Settings("{}");
  auto fitness = Fitness(2);
  auto setup = std::make_shared<LevelSetup>();
  setup->poolSet = std::make_shared<LevelSet>();
  setup->poolSet->levels = {MakeTemplateLevel({"a", {"g"}, {"g"}})};
  // The fitness levels must be in place before the service picks its level during the load, and
  // LoadGame offers no way to pass them, so this test registers its own scene. The lambda holds
  // both shared pointers because the service stores only raw ones.
  engine::SceneManager::Register("Tests/FitnessGame", [fitness, setup] {
    engine::GameObject* services = engine::GameObject::Create("game services");
    services->AddComponent<RuzaduVaved::GameSystem::GameService>();
    auto* levelService = services->AddComponent<LevelService>();
    levelService->levelSetup = setup.get();
    levelService->fitnessLevels = fitness.get();
  });
  ctx.LoadScene("Tests/FitnessGame", engine::LoadSceneMode::Additive);
  // LoadGame normally fills these fixture fields. They are set by hand here because Complete finds
  // the current handler through levels.
  levels = RuzaduVaved::Zorvik::GetService<LevelService>();
  game = RuzaduVaved::Zorvik::GetService<RuzaduVaved::GameSystem::GameService>();
  EXPECT_EQ(levels->CurrentLevel()->ID(), "F1");
  // The saved request is used up by the load, while this member stays true for the level now being
  // played. The win below therefore leaves the main number at 4.
  EXPECT_TRUE(levels->FitnessButtonClickedControl);
  EXPECT_FALSE(levels->WillPlayFitnessLevel());
  game->StartGame();
  Complete(false);
  EXPECT_EQ(levels->CurrentLevelNumber(), 4);
}

TEST_F(LevelServiceTest, WithoutFitnessLevelsTheFlagIsClearedAndTheNextLevelPlays) {
  SaveService::Set("Zorvik.LevelService.WillPlayFitnessLevel", true);
  Settings("{}");
  LoadGame({MakeTemplateLevel({"a", {"g"}, {"g"}})});
  EXPECT_TRUE(ctx.log().Has("There are no fitness levels! Playing the next level instead."));
  EXPECT_EQ(levels->CurrentLevel()->ID(), "a");
  // The request is dropped in the fallback as well, so it does not carry over to the next load.
  EXPECT_FALSE(levels->FitnessButtonClickedControl);
  EXPECT_FALSE(levels->WillPlayFitnessLevel());
}

TEST_F(LevelServiceTest, WithoutLevelsNothingIsChosenOrLoaded) {
  Settings("{}");
  LoadGame({});
  // An empty pool leads to both messages, and the service ends up with neither a level nor a
  // handler.
  EXPECT_TRUE(ctx.log().Has("Level set is empty!"));
  EXPECT_TRUE(ctx.log().Has("Level set is null!"));
  EXPECT_EQ(levels->CurrentLevel(), nullptr);
  EXPECT_EQ(levels->CurrentLevelHandler(), nullptr);
}

TEST_F(LevelServiceTest, TheLevelCompleteAdFollowsTheWinOnlyWhenTheSettingsAskForIt) {
  for (bool ads : {false, true}) {
    SCOPED_TRACE(ads ? "with the ad" : "without it");
    // The win of the first round saves level number 1. Without the reset, the second round's
    // canvas and analytics lines would no longer show 0.
    SaveService::ResetForTests();
    Settings(ads ? R"({"hasAdOnLevelComplete":true})" : "{}");
    LoadGame({MakeTemplateLevel({"a", {"g"}, {"g"}})});
    game->StartGame();
    ctx.recorder().Clear();
    Complete(false);
    EXPECT_EQ(ctx.recorder().Joined(", "),
              std::string("canvas mini game complete 0 g, canvas level complete 0, Ads.IncreaseInterstitialCounter, "
                          "Analytics.OnGamePlayed 0 a 0 {\"level_set_id\":\"pool\"}, menu GameWon") +
                  (ads ? ", interstitial levelcompleted" : ""));
    // Takes down this round's services, and the level below them, before the same scene is loaded
    // again.
    engine::Object::Destroy(levels->gameObject());
    ctx.Frame();
  }
}

}  // namespace
