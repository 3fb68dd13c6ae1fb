/*
 * Tests the static facade that a game calls: showing ads, banner state, republished events, level
 * events, notifications and the first-open date. Most tests start the framework fully, clear the
 * recorded calls and then compare what the facade passes to the fake services and tells its own
 * listeners. One test calls it before any handler exists. The first-open suite needs no start-up,
 * only a fixed clock and a stored preference.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/notification/NotificationService.h"
#include "framework/services/ImpressionData.h"
#include "tests/framework/facade/StartupFixture.h"
#include "tests/support/TaskRunner.h"

using namespace duz::test;
using RuzaduVaved::Framework::ZorvikFramework;
namespace Common = RuzaduVaved::Framework::Common;

namespace {

class FacadeTest : public StartupFixture {
 protected:
  // Boots and then drops the calls made during start-up, so tests can compare the recorder
  // exactly. EXPECT is used since ASSERT needs a function that returns void.
  Handler* Ready() {
    Handler* handler = Boot();
    EXPECT_TRUE(RunUntilInitialized(handler));
    calls.Clear();
    return handler;
  }
};

TEST_F(FacadeTest, TesterSwitchesSkipTheAdAndCountItAsWatched) {
  Ready();
  ZorvikFramework::IsInterstitialSkipped(true);
  ZorvikFramework::IsRewardedSkipped(true);
  std::vector<bool> answers;
  ZorvikFramework::ShowInterstitial("levelcompleted", [&answers](bool shown) { answers.push_back(shown); });
  ZorvikFramework::ShowRewardedVideo("skip_button", [&answers](bool earned) { answers.push_back(earned); });
  // Shown without a callback: the skip must cope with that and still log its line. Hence two
  // interstitial lines but only two answers in total.
  ZorvikFramework::ShowInterstitial("levelcompleted");
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
  EXPECT_TRUE(calls.calls().empty());
  int interstitialLines = 0;
  int rewardedLines = 0;
  for (const auto& m : ctx.log().Messages()) {
    // Adds 1 for each message that contains the text, as a bool converts to 0 or 1.
    interstitialLines += m.find("Tester skipped interstitial video.") != std::string::npos;
    rewardedLines += m.find("Tester skipped rewarded video.") != std::string::npos;
  }
  EXPECT_EQ(interstitialLines, 2);
  EXPECT_EQ(rewardedLines, 1);

  ZorvikFramework::IsInterstitialSkipped(false);
  // With the switch off again the call goes to the service, and its own result, here false, is
  // what the callback receives.
  services.ads.interstitialResult = false;
  ZorvikFramework::ShowInterstitial("levelcompleted", [&answers](bool shown) { answers.push_back(shown); }, {}, false,
                                    {{"level_index", 3}});
  EXPECT_EQ(answers.back(), false);
  EXPECT_EQ(calls.Joined("|"), R"(Ads.ShowInterstitial levelcompleted 0 {"level_index":3})");
}

TEST_F(FacadeTest, BannerStateFollowsTheAdServiceAndHideTellsListenersFirst) {
  Ready();
  std::vector<std::string> heard;
  ZorvikFramework::OnBannerLoaded.Subscribe([&heard](float h) { heard.push_back("loaded " + std::to_string(int(h))); });
  ZorvikFramework::OnBannerFailed.Subscribe([&heard, this] {
    // Notes how many service calls were recorded when the event arrived, which shows whether
    // listeners were told before or after the service.
    heard.push_back("failed after " + std::to_string(calls.calls().size()) + " calls");
  });
  services.ads.OnBannerLoaded.Raise(150.0f);
  EXPECT_TRUE(ZorvikFramework::IsBannerLoaded());
  EXPECT_FLOAT_EQ(ZorvikFramework::BannerHeight(), 150.0f);
  ZorvikFramework::HideBanner();
  // Hiding tells listeners "failed" at once, but the loaded state changes only when the ad service
  // itself reports the failure.
  EXPECT_TRUE(ZorvikFramework::IsBannerLoaded());
  EXPECT_EQ(calls.Joined("|"), "Ads.HideBanner");
  services.ads.OnBannerFailed.Raise();
  EXPECT_FALSE(ZorvikFramework::IsBannerLoaded());
  // The failure heard after 0 calls comes from HideBanner, before it reaches the service; the one
  // after 1 call comes from the service's own event.
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded 150", "failed after 0 calls", "failed after 1 calls"}));
}

TEST_F(FacadeTest, AdEventsAreRepublishedAndInitTwiceSubscribesOnce) {
  Handler* handler = Ready();
  // Start-up has already initialised the facade. If this second call subscribed again, each
  // counter below would be doubled.
  ZorvikFramework::Init();
  int rewarded = 0;
  int interstitials = 0;
  std::vector<bool> availability;
  int impressions = 0;
  ZorvikFramework::OnRewardedShown.Subscribe([&rewarded] { ++rewarded; });
  ZorvikFramework::OnInterstitialShown.Subscribe([&interstitials] { ++interstitials; });
  ZorvikFramework::OnRewardedAvailabilityChanged.Subscribe([&availability](bool a) { availability.push_back(a); });
  ZorvikFramework::OnImpressionTracked.Subscribe([&impressions](const auto&) { ++impressions; });
  services.ads.OnRewardedShown.Raise(true);
  // The service also reports the ad closing. The facade event stands for the opening only, so the
  // two raises count once.
  services.ads.OnRewardedShown.Raise(false);
  services.ads.OnInterstitialShown.Raise(true);
  services.ads.OnRewardedAvailabilityChanged.Raise(true);
  services.analytics.OnImpressionTracked.Raise(RuzaduVaved::Framework::Analytics::ImpressionData{});
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(interstitials, 1);
  EXPECT_EQ(availability, std::vector<bool>{true});
  EXPECT_EQ(impressions, 1);
  (void)handler;
}

TEST_F(FacadeTest, LevelEventsReachAdsAndAnalyticsAndCanShowAdFalseCountsNoGame) {
  Ready();
  ZorvikFramework::OnGameStarted(2, "lvl_3", Common::StartType::First, {{"level_set_id", "default"}});
  // The last argument is false, so this game reaches analytics but does not raise the interstitial
  // counter. The next call leaves it at its default and does, giving a final count of 1.
  ZorvikFramework::OnGamePlayed(2, "lvl_3", Common::EndType::Success, {}, false);
  ZorvikFramework::OnGamePlayed(2, "lvl_3", Common::EndType::Fail);
  // Enum values are recorded as numbers, so Success shows as 0 and Fail as 1; an event without
  // parameters shows as null.
  EXPECT_EQ(calls.Joined("|"),
            "Ads.OnGameStarted|Analytics.OnGameStarted 2 lvl_3 0 {\"level_set_id\":\"default\"}|"
            "Analytics.OnGamePlayed 2 lvl_3 0 null|Ads.IncreaseInterstitialCounter|"
            "Analytics.OnGamePlayed 2 lvl_3 1 null");
  EXPECT_EQ(services.ads.interstitialCounter, 1);
}

// Before the framework handler exists every call answers "nothing there" with a warning.
TEST_F(FacadeTest, CallsBeforeTheHandlerAreSafe) {
  // No Boot here, so there is no handler behind the facade. Callbacks still have to be answered,
  // and queries return false, null or an empty optional.
  std::vector<bool> answers;
  ZorvikFramework::ShowInterstitial("x", [&answers](bool b) { answers.push_back(b); });
  ZorvikFramework::ShowRewardedVideo("y", [&answers](bool b) { answers.push_back(b); });
  ZorvikFramework::TrackEvent("e");
  ZorvikFramework::GameLoadCompleted();
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_FALSE(ZorvikFramework::IsReady());
  EXPECT_FALSE(ZorvikFramework::ReadyToShowRating(true));
  EXPECT_EQ(ZorvikFramework::GetCurrentSession(), nullptr);
  EXPECT_FALSE(ZorvikFramework::GetFeedNames().has_value());
  EXPECT_FALSE(RunToCompletion(ctx, ZorvikFramework::LoadAllAssets()));
  EXPECT_FALSE(ZorvikFramework::SendNotification("t", "b", engine::WallClock::LocalNow()).has_value());
  EXPECT_NE(ZorvikFramework::Settings(), nullptr);
  EXPECT_GE(ctx.log().Count("answered as none", true), 5);
}

TEST_F(FacadeTest, SendNotificationQueuesItWithTheDefaultGroupAndLogsIt) {
  Ready();
  ctx.Frames(2);
  auto when = engine::WallClock::LocalNow() + std::chrono::hours(3);
  // The empty group is replaced by the default one, the absent badge number stays absent, and the
  // final true asks for rescheduling.
  std::optional<int> id = ZorvikFramework::SendNotification("Come back", "Your team waits", when, "", std::nullopt, true);
  ASSERT_TRUE(id.has_value());
  auto& pending = RuzaduVaved::Framework::ZorvikFramework::frameworkHandler()->NotificationService()->PendingNotifications;
  ASSERT_EQ(pending.size(), 1u);
  // The returned id has to be that of the queued notification, so the caller can refer to it
  // later.
  EXPECT_EQ(pending[0]->Notification->Id(), id);
  EXPECT_EQ(pending[0]->Notification->Group(), "defaultId");
  EXPECT_FALSE(pending[0]->Notification->BadgeNumber().has_value());
  EXPECT_TRUE(pending[0]->Reschedule);
  EXPECT_TRUE(ctx.log().Has("Notification scheduled: {", true));
}

struct FirstOpenCase {
  const char* stored;  // nullptr: no preference
  double daysAgo;      // used when stored is "AGO"
  // The expected index, or -1 when the stored text gives no usable date.
  int dayIndex;
};

// A null text is replaced before printing, because streaming a null char pointer is undefined.
void PrintTo(const FirstOpenCase& c, std::ostream* os) { *os << (c.stored ? c.stored : "(none)") << " " << c.daysAgo; }

// Uses the bare test context, since the date functions work without a started framework.
class FirstOpenTest : public ::testing::TestWithParam<FirstOpenCase> {
 protected:
  GameTestContext ctx;
};

TEST_P(FirstOpenTest, DayIndexCountsWholeDaysAndNeverGoesBelowZero) {
  const FirstOpenCase& c = GetParam();
  auto now = std::chrono::sys_seconds(std::chrono::seconds(1'700'000'000));
  // The clock is frozen so that the distance to the stored date is exact and cannot drift during
  // the test.
  engine::WallClock::SetOverride(now);
  if (c.stored) {
    std::string text = c.stored;
    if (text == "AGO") {
      // The date is stored as seconds since the epoch. For 2.5 days, 216000 seconds are taken off,
      // and the half day is dropped to give index 2.
      auto then = now - std::chrono::seconds(static_cast<long long>(c.daysAgo * 86400));
      text = std::to_string(then.time_since_epoch().count());
    }
    engine::PlayerPrefs::SetString(ZorvikFramework::FirstOpenDateKey, text);
  }
  EXPECT_EQ(ZorvikFramework::GetDayIndexAfterFirstOpen(), c.dayIndex);
  std::chrono::system_clock::duration elapsed{};
  // The two functions must agree: a time is available exactly when the index is not -1, and on
  // failure the output stays zero.
  EXPECT_EQ(ZorvikFramework::TryGetTimeAfterFirstOpen(elapsed), c.dayIndex >= 0);
  if (c.dayIndex < 0) {
    EXPECT_EQ(elapsed.count(), 0);
  }
}

// A first open three days in the future gives 0, not a negative index. Blank text, words and
// digits with trailing characters are refused. The twenty-digit number does not fit in 64 bits;
// the last one is the largest signed 64-bit value and is still no usable date.
INSTANTIATE_TEST_SUITE_P(Preferences, FirstOpenTest,
                         ::testing::Values(FirstOpenCase{"AGO", 2.5, 2}, FirstOpenCase{"AGO", 0.1, 0},
                                           FirstOpenCase{"AGO", -3.0, 0}, FirstOpenCase{nullptr, 0, -1},
                                           FirstOpenCase{"", 0, -1}, FirstOpenCase{"  ", 0, -1},
                                           FirstOpenCase{"soon", 0, -1}, FirstOpenCase{"12x", 0, -1},
                                           FirstOpenCase{"99999999999999999999", 0, -1},
                                           FirstOpenCase{"9223372036854775807", 0, -1}));

}  // namespace
