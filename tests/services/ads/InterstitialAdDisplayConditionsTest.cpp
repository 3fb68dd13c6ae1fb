/*
 * Checks when the pacing rules allow an interstitial and which log line gives the reason. A table
 * test applies remote values, the stored first-interstitial flag and earlier events, moves the
 * test clock to the request time and compares the decision together with its line. The flag splits
 * the cases: without it the limits before the first interstitial decide, with it the frequency,
 * the rewarded delay and the games played do. Two further tests cover what a completed
 * interstitial stores and resets, and the text form with default settings.
 */
#include "services/ads/InterstitialAdDisplayConditions.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Application.h"

#include "framework/settings/ZorvikFrameworkSettingsRemoteConfigExtension.h"
#include "tests/services/ads/AdTestSupport.h"

namespace duz::test::ads {
namespace {

using Conditions = A::InterstitialAdDisplayConditions;

// One row of the table. tune and before may be null, which leaves the default settings or an empty
// history.
struct PacingCase {
  const char* name;
  std::function<void(Settings&)> tune;  // remote values
  bool flagSet;                         // an interstitial completed on an earlier run
  // What happened before the request: (the conditions, the clock to move).
  std::function<void(Conditions&, GameTestContext&)> before;
  float requestAt;
  bool shown;
  const char* line;  // the line that decides, "AdDisplayConditions: " left out
};

// The value goes in as a JSON string even for numbers, so "45" also exercises the conversion from
// text.
void Remote(Settings& s, const char* key, const char* value) {
  RuzaduVaved::Framework::Settings::Extensions::ZorvikFrameworkSettingsRemoteConfigExtension::SetConfigValueObject(
      s, key, nlohmann::ordered_json(value));
}

// Moves the clock first, because the conditions take the time of the reward from it. AdvanceTo
// stops at the first frame at or past t, so t should be a multiple of 0.25 to be hit exactly.
void RewardAt(Conditions& c, GameTestContext& ctx, float t, bool paid = true) {
  AdvanceTo(ctx, t);
  c.RewardedVideoDisplayed(paid);
}

// Later runs start with a last interstitial time of -1 and a default frequency of 20 s. A request
// at 18.75 s therefore sees 19.75 s and is refused, while one at 19 s sees exactly 20 s and
// passes. With the frequency set to 45, a request at 40 s sees 41 s and is refused.
const PacingCase kCases[] = {
    {"FreshInstallTooEarly", nullptr, false, nullptr, 9.0f, false,
     "Not showing interstitial (only played 9s / 10s and at level: 0 / 0before first interstitial)."},
    {"FreshInstallAfterTenSecondsWithoutGames", nullptr, false, nullptr, 10.0f, true,
     "Showing first interstitial after 10s / 10s"},
    {"FreshInstallTooFewGames", [](Settings& s) { Remote(s, "levelsBeforeFirstInterstitial", "2"); }, false,
     [](Conditions& c, GameTestContext&) { c.IncreaseInterstitialCounter(); }, 30.0f, false,
     "Not showing interstitial (only played 30s / 10s and at level: 1 / 2before first interstitial)."},
    {"FreshInstallEnoughGames", [](Settings& s) { Remote(s, "levelsBeforeFirstInterstitial", "2"); }, false,
     [](Conditions& c, GameTestContext&) {
       // Two games reach the limit of 2 set above; the row before stops at one game and is refused
       // at the same 30 s.
       c.IncreaseInterstitialCounter();
       c.IncreaseInterstitialCounter();
     },
     30.0f, true, "Showing first interstitial after 30s / 10s"},
    {"FreshInstallRightAfterAPaidRewarded", nullptr, false,
     [](Conditions& c, GameTestContext& ctx) { RewardAt(c, ctx, 12.0f); }, 15.0f, false,
     "First interstitial is skipped. Player watched a Rewarded."},
    {"LaterRunBeforeNineteenSeconds", nullptr, true, nullptr, 18.75f, false,
     "Conditions are not met, not showing an interstitial."},
    {"LaterRunPassesAtNineteenSeconds", nullptr, true, nullptr, 19.0f, true,
     "Time since last rewarded video or Games played since last interstitial is OK to display an interstitial."},
    {"PaidRewardedRestartsTheFrequency", nullptr, true,
     [](Conditions& c, GameTestContext& ctx) { RewardAt(c, ctx, 40.0f); }, 59.75f, false,
     "Conditions are not met, not showing an interstitial."},
    {"PaidRewardedTwentySecondsAgo", nullptr, true,
     [](Conditions& c, GameTestContext& ctx) { RewardAt(c, ctx, 40.0f); }, 60.0f, true,
     "Time since last rewarded video or Games played since last interstitial is OK to display an interstitial."},
    {"UnpaidRewardedChangesNothing", nullptr, true,
     [](Conditions& c, GameTestContext& ctx) { RewardAt(c, ctx, 18.0f, false); }, 19.0f, true,
     "Time since last rewarded video or Games played since last interstitial is OK to display an interstitial."},
    {"RewardedDelayAboveFrequencyWithoutGames",
     [](Settings& s) { Remote(s, "delayBetweenRewardedVideoAndInterstitial", "30"); }, true,
     [](Conditions& c, GameTestContext& ctx) { RewardAt(c, ctx, 40.0f); }, 65.0f, false,
     "A rewarded video was played recently..."},
    {"RewardedDelayAboveFrequencyWithTheGames",
     [](Settings& s) { Remote(s, "delayBetweenRewardedVideoAndInterstitial", "30"); }, true,
     [](Conditions& c, GameTestContext& ctx) {
       // At 65 s the reward is 25 s old: past the frequency of 20 s but short of the delay of 30
       // s. The row before is refused on that ground; the two games counted here, the default
       // maximum, let the ad through.
       RewardAt(c, ctx, 40.0f);
       c.IncreaseInterstitialCounter();
       c.IncreaseInterstitialCounter();
     },
     65.0f, true,
     "Time since last rewarded video or Games played since last interstitial is OK to display an interstitial."},
    {"FrequencyFromRemoteConfiguration", [](Settings& s) { Remote(s, "interstitialFrequency", "45"); }, true,
     nullptr, 40.0f, false, "Conditions are not met, not showing an interstitial."},
};

class PacingTable : public ::testing::TestWithParam<PacingCase> {};

TEST_P(PacingTable, DecidesAndSaysWhy) {
  const PacingCase& c = GetParam();
  GameTestContext ctx;
  ZorvikLines log;
  Settings settings;
  if (c.tune) c.tune(settings);
  // Stored before the conditions object is built, as it would be when a later run starts.
  if (c.flagSet) engine::PlayerPrefs::SetInt(Conditions::IsFirstInterstitialDisplayedKey, 1);
  Conditions conditions(&settings);
  if (c.before) c.before(conditions, ctx);
  AdvanceTo(ctx, c.requestAt);
  // Drops whatever the setup logged, so the line checked below must come from the decision itself.
  log.lines.clear();
  EXPECT_EQ(conditions.AreConditionsMet(), c.shown);
  EXPECT_TRUE(log.Has(std::string("AdDisplayConditions: ") + c.line)) << ::testing::PrintToString(log.lines);
}

// The row names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Ads, PacingTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PacingCase>& info) { return info.param.name; });

TEST(InterstitialAdDisplayConditions, ACompletedInterstitialSetsTheFlagForGoodAndRestartsTheCount) {
  GameTestContext ctx;
  // Gives the preferences a temporary folder to save in, which the reload further down depends on.
  engine::Application::SetPersistentDataPath(ctx.TempDir());
  Settings settings;
  Conditions conditions(&settings);
  conditions.IncreaseInterstitialCounter();
  conditions.IncreaseInterstitialCounter();
  // Two counted games alone do not set the flag; it takes the completed interstitial below.
  ASSERT_FALSE(Conditions::IsFirstInterstitialDisplayed());
  AdvanceTo(ctx, 12.0f);
  conditions.InterstitialDisplayed(true);
  EXPECT_TRUE(Conditions::IsFirstInterstitialDisplayed());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Conditions::IsFirstInterstitialDisplayedKey), 1);
  EXPECT_EQ(conditions.gamesPlayedSinceLastInterstitial, 0);
  EXPECT_FLOAT_EQ(conditions.lastInterstitialTime, 12.0f);
  // The flag outlives the run; the counter and the times do not.
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  // Drops the values in memory after the save, so a flag that is still true afterwards must have
  // been read back from storage.
  engine::PlayerPrefs::ResetForTests();
  Conditions nextRun(&settings);
  EXPECT_TRUE(Conditions::IsFirstInterstitialDisplayed());
  EXPECT_EQ(nextRun.gamesPlayedSinceLastInterstitial, 0);
  // -1 is the starting value, not the 12 s of the earlier object, so times are kept per object.
  EXPECT_FLOAT_EQ(nextRun.lastInterstitialTime, -1.0f);
}

TEST(InterstitialAdDisplayConditions, TextForm) {
  Settings settings;
  Conditions conditions(&settings);
  // Pins the defaults that the table relies on: 10 s before the first ad, then 20 s or 2 games.
  EXPECT_EQ(conditions.ToString(),
            "Interstitial display conditions = 10s before the first interstitial, 20s OR 2 max games between two "
            "interstitial ads.");
}

}  // namespace
}  // namespace duz::test::ads
