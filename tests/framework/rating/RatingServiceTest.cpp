/*
 * Runs RatingService through checks marked happy or not and follows the two counters it keeps in
 * PlayerPrefs. The first prompt waits for a threshold of checks; later ones follow an interval,
 * and the check count goes back to 0 when a prompt is tried. A prompt needs a happy check, but
 * unhappy ones still move the count forward. Remote values have to be in the settings before Start
 * initializes the service. The last test covers the forced prompts, the store address and the
 * cooldown.
 */
#include "framework/rating/RatingService.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/RateMePrompt.h"
#include "engine/platform/SystemDialogs.h"
#include "framework/common/ZorvikLog.h"
#include "framework/settings/ZorvikFrameworkSettingsRemoteConfigExtension.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Framework::Common::ZorvikLog;
using RuzaduVaved::Framework::Config::ZorvikConfigValue;
using RuzaduVaved::Framework::Rating::RatingService;
using RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;
using Remote = RuzaduVaved::Framework::Settings::Extensions::ZorvikFrameworkSettingsRemoteConfigExtension;

class RatingServiceTest : public ::testing::Test {
 protected:
  RatingServiceTest() {
    // ZorvikLog is static, so subscribers from elsewhere are dropped first. The destructor resets
    // it again because the lambda below captures this fixture.
    ZorvikLog::ResetForTests();
    ZorvikLog::OnLog.Subscribe([this](const std::string& tag, const std::string& message) {
      if (tag == RatingService::TAG) lines.push_back(message);
    });
  }
  ~RatingServiceTest() override { ZorvikLog::ResetForTests(); }

  // Remote values go in before Initialize because it already acts on them: with IsAppRaterEnabled
  // set to false the prompt package is not even initialized.
  void Start(std::initializer_list<std::pair<const char*, const char*>> remote = {}) {
    for (auto [key, value] : remote) Remote::SetConfigValueZorvik(settings, key, ZorvikConfigValue(value));
    service.Construct(&settings);
    service.Initialize();
  }
  // The answers to a run of checks with these happy flags.
  std::vector<bool> Checks(std::initializer_list<bool> happy) {
    std::vector<bool> out;
    for (bool h : happy) out.push_back(service.OnReadyToShowRating(h));
    return out;
  }
  // A missing key also reads as 0, so the test for the disabled service asks HasKey instead.
  static int CheckCount() { return engine::PlayerPrefs::GetInt(RatingService::kCheckCountKey, 0); }
  static int ShowCount() { return engine::PlayerPrefs::GetInt(RatingService::kShowCountKey, 0); }

  duz::test::GameTestContext ctx;
  ZorvikFrameworkSettings settings;
  RatingService service;
  std::vector<std::string> lines;
};

TEST_F(RatingServiceTest, DefaultsPromptAtOnceThenEveryFifthHappyCheck) {
  Start();
  ASSERT_TRUE(engine::RateMePrompt::initialized());
  // Check 1 reaches the default first threshold of 1 and prompts. Checks 2 to 5 count 1 to 4, and
  // check 6 reaches 5, resets the count and prompts, which is why its log line shows 0 and not 5.
  EXPECT_EQ(Checks({true, true, true, true, true, true}), (std::vector<bool>{true, false, false, false, false, true}));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Rating Interval: 5 - Current Count: 0 -- Trying To Show Rating!",
                       "Rating Interval: 5 - Current Count: 1 -- Cant Show.",
                       "Rating Interval: 5 - Current Count: 2 -- Cant Show.",
                       "Rating Interval: 5 - Current Count: 3 -- Cant Show.",
                       "Rating Interval: 5 - Current Count: 4 -- Cant Show.",
                       "Rating Interval: 5 - Current Count: 0 -- Trying To Show Rating!",
                   }));
  lines.clear();
  // Four happy checks count 1 to 4. The fifth reaches 5 but is unhappy, so there is no prompt and
  // no reset; the next happy check prompts at once.
  EXPECT_EQ(Checks({true, true, true, true, false, true}), (std::vector<bool>{false, false, false, false, false, true}));
  EXPECT_EQ(lines[4], "Rating Interval: 5 - Current Count: 5 -- Cant Show. Not Highscore nor level complete!");
  // Three prompts have been tried by now, yet the count is 1: only the first one raises it, so it
  // tells whether the first prompt is over.
  EXPECT_EQ(ShowCount(), 1);
  EXPECT_EQ(CheckCount(), 0);
}

TEST_F(RatingServiceTest, FirstThresholdOfThree) {
  Start({{"FirstRatingThreshold", "3"}});
  EXPECT_EQ(Checks({true, true}), (std::vector<bool>{false, false}));
  EXPECT_TRUE(lines.empty()) << "checks before the first prompt log nothing";
  // Two checks are counted, and 2 + 1 reaches the threshold of 3.
  EXPECT_TRUE(service.WillShowFirstRating());
  EXPECT_EQ(Checks({false, true}), (std::vector<bool>{false, true})) << "an unhappy third check waits for a happy one";
  EXPECT_FALSE(service.WillShowFirstRating());

  RatingService fresh;
  // The counters live in PlayerPrefs and not in the service, so without this `fresh` would carry
  // on after the first prompt.
  engine::PlayerPrefs::DeleteAll();
  fresh.Construct(&settings);
  fresh.Initialize();
  EXPECT_FALSE(fresh.WillShowFirstRating());
  // Unhappy checks count too: after this one 1 + 1 is still below 3, and after the next 2 + 1
  // reaches it.
  fresh.OnReadyToShowRating(false);
  EXPECT_FALSE(fresh.WillShowFirstRating());
  fresh.OnReadyToShowRating(false);
  EXPECT_TRUE(fresh.WillShowFirstRating()) << "the next check reaches the threshold";
}

TEST_F(RatingServiceTest, WillShowFirstRatingAtTheDefaultThreshold) {
  Start();
  EXPECT_TRUE(service.WillShowFirstRating()) << "count 0 + 1 reaches threshold 1";
}

TEST_F(RatingServiceTest, NoMinimumMeansNoSecondPromptAndTheCountStops) {
  Start({{"AppRaterMinimumNumberOfGamesPlayed", "0"}});
  ASSERT_TRUE(service.OnReadyToShowRating(true));
  lines.clear();
  EXPECT_EQ(Checks({true, true, true}), (std::vector<bool>{false, false, false}));
  // An interval of 0 switches later prompts off altogether instead of prompting on each check, and
  // the count stays at 0.
  EXPECT_EQ(lines, std::vector<std::string>(3, "Rating Interval: 0 - Current Count: 0 -- Cant Show."));
  EXPECT_EQ(CheckCount(), 0);
}

TEST_F(RatingServiceTest, DisabledTouchesNothing) {
  Start({{"IsAppRaterEnabled", "false"}});
  EXPECT_FALSE(engine::RateMePrompt::initialized());
  EXPECT_EQ(Checks({true, true}), (std::vector<bool>{false, false}));
  EXPECT_FALSE(service.TryToShow());
  EXPECT_FALSE(service.WillShowFirstRating());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(RatingService::kCheckCountKey));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(RatingService::kShowCountKey));
}

TEST_F(RatingServiceTest, AFirstPromptRefusedByThePackageStillCounts) {
  Start();
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(service.OnReadyToShowRating(true));
  // The prompt returned false without a connection, but the first prompt is used up. The next
  // check follows the interval of 5 and logs count 1.
  EXPECT_EQ(ShowCount(), 1);
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_FALSE(service.OnReadyToShowRating(true)) << "now the later-prompt rule applies";
  EXPECT_EQ(lines.back(), "Rating Interval: 5 - Current Count: 1 -- Cant Show.");
}

TEST_F(RatingServiceTest, SetUpAndTestingPrompt) {
  Start({{"AppRaterPostponeCooldownInSeconds", "60"}});
  const std::string appPage = "https://play.google.com/store/apps/details?id=com.ruzaduvaved.duzuvorodurid";
  EXPECT_EQ(engine::RateMePrompt::storeAddress(), appPage);
  // Swaps in the test page for one second and then puts the app's page back; the 1.1 seconds below
  // go just past that.
  service.ForceShowTesting();
  EXPECT_EQ(engine::RateMePrompt::storeAddress(),
            "https://play.google.com/store/apps/details?id=com.ruzaduvaved.ratingtest");
  EXPECT_EQ(engine::RateMePrompt::Recorded().Lines().back(), "ReviewFlow(completed)");
  ctx.Seconds(1.1f);
  EXPECT_EQ(engine::RateMePrompt::storeAddress(), appPage);

  // Twice within a second: the app's page comes back, not the test page the second call found.
  service.ForceShowTesting();
  ctx.Seconds(0.5f);
  service.ForceShowTesting();
  // 1.2 seconds after the first call and 0.7 after the second. Had the first call's timer still
  // been running, the app's page would be back already; it returns 1.5 seconds after the first
  // call, and the next check is at 1.7.
  ctx.Seconds(0.7f);
  EXPECT_NE(engine::RateMePrompt::storeAddress(), appPage) << "the second call's second is not over";
  ctx.Seconds(0.5f);
  EXPECT_EQ(engine::RateMePrompt::storeAddress(), appPage);

  // With the review flow failing, the service falls back to the system dialog. The answer has to
  // be set before ForceShow; it puts the rating off and starts the cooldown measured below.
  engine::RateMePrompt::SetReviewFlow(engine::RateMePrompt::ReviewFlow::Fails);
  engine::SystemDialogs::headless().SetAnswer(engine::SystemDialog::kRateMe, 1);
  engine::WallClock::SetOverride(engine::WallClock::TimePoint{} + std::chrono::hours(500000));
  service.ForceShow();
  ctx.Frame();
  const auto& dialog = engine::SystemDialogs::headless().shown().back();
  EXPECT_EQ(dialog.title, "Like the game?");
  EXPECT_EQ(dialog.message, "Would you like to rate us?");
  EXPECT_EQ(dialog.buttons, (std::vector<std::string>{"Rate", "Later"}));
  // 59 seconds are still inside the cooldown of 60; one more makes exactly 60, which is enough.
  engine::WallClock::Advance(std::chrono::seconds(59));
  EXPECT_FALSE(service.TryToShow()) << "the cooldown comes from the settings";
  engine::WallClock::Advance(std::chrono::seconds(1));
  EXPECT_TRUE(service.TryToShow());
}

}  // namespace
