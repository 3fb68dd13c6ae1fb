/*
 * Runs the MAX ad objects against the simulated SDK and checks how shows end, how failed loads are
 * retried and when the banner gets its background. Tests either let the simulation play an ad or
 * switch to manual shows and fire the displayed and hidden events themselves. Completion callbacks
 * append to one list of answers, so a missing, doubled or misplaced answer shows up in a
 * comparison. Time moves only when a test steps the clock, which lets the checks sit just before
 * and just after a deadline.
 */
#include <gtest/gtest.h>

#include "tests/services/ads/max/MaxTestRig.h"

namespace duz::test::ads {
namespace {

// The fixed start of the interstitial's log lines, with mediation and ad unit; the tests append
// the message to it.
const std::string kInterLine = "InterstitialAd: InterstitialAd - Mediation: MaxSdk - AdUnit: inter-unit - ";

// Adds named completion callbacks to the shared rig; the rig is built anew for each test.
class MaxSdkAdsTest : public ::testing::Test, public MaxTestRig {
 protected:
  // The callback keeps a copy of the name but points to the fixture, so it must not run after the
  // test has ended.
  A::AdService::CompleteCallback Answer(const std::string& name) {
    return [this, name](bool value) { answers.push_back(name + (value ? " true" : " false")); };
  }
  std::vector<std::string> answers;
};

TEST_F(MaxSdkAdsTest, AnInterstitialWithoutAnAdFailsAtOnceAndEndsByItsTimeOut) {
  int failures = 0;
  interstitial.OnAdFailed.Subscribe([&] { ++failures; });
  interstitial.OnComplete.Add(Answer("inter"));
  interstitial.Show("levelcompleted", {});
  // The failure is reported inside Show, before any time passes, while the completion waits for
  // the time-out.
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(CallCount("ShowInterstitial"), 0);
  Step(2.9f);
  EXPECT_TRUE(answers.empty());
  // 2.9 s plus 0.2 s crosses the limit of 3 s. The answer is true although no ad was displayed:
  // here it means that the flow may go on.
  Step(0.2f);
  EXPECT_EQ(answers, std::vector<std::string>{"inter true"});
  EXPECT_TRUE(log.Has(kInterLine + "Interstitial show timeout: True"));
  EXPECT_TRUE(log.Has(kInterLine + "Interstitial forced to complete after timeout"));
}

TEST_F(MaxSdkAdsTest, ADisplayedInterstitialEndsAtItsCloseNotAtTheTimeOut) {
  MaxSdkSimulation::SetManualShows(true);
  MaxSdkSimulation::SetReady(MaxAdFormat::Interstitial, kInterUnit, true);
  interstitial.OnComplete.Add(Answer("inter"));
  interstitial.Show("LevelCompleted", {});
  ASSERT_EQ(CallCount("ShowInterstitial"), 1);
  EXPECT_EQ(MaxSdk::Calls().back().args["placement"], "LevelCompleted");  // the SDK gets it without the suffix
  MaxSdkSimulation::FireDisplayed(MaxAdFormat::Interstitial, kInterUnit);
  // 4 s is past the limit of 3 s. The time-out still runs and logs False, but it must leave a
  // displayed ad open.
  Step(4.0f);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(log.Has(kInterLine + "Interstitial show timeout: False"));
  MaxSdkSimulation::FireHidden(MaxAdFormat::Interstitial, kInterUnit);
  Step(0.1f);
  EXPECT_EQ(answers, std::vector<std::string>{"inter true"});
}

// Both shows use the same object, so a time-out has to know which show it belongs to.
TEST_F(MaxSdkAdsTest, AnEarlierShowsTimeOutNeverEndsALaterShow) {
  MaxSdkSimulation::SetManualShows(true);
  interstitial.OnComplete.Add(Answer("first"));
  interstitial.Show("first", {});  // no ad: its time-out is due at 3 s
  Step(1.5f);
  MaxSdkSimulation::SetReady(MaxAdFormat::Interstitial, kInterUnit, true);
  interstitial.OnComplete.Add(Answer("second"));
  interstitial.Show("second", {});  // taken by the SDK, not displayed yet
  // The clock is now at 3.5 s: past the first show's limit at 3 s, but before the second's at 1.5
  // + 3 = 4.5 s.
  Step(2.0f);
  EXPECT_TRUE(answers.empty()) << "the first show's time-out ended the second";
  MaxSdkSimulation::FireDisplayed(MaxAdFormat::Interstitial, kInterUnit);
  Step(0.5f);
  MaxSdkSimulation::FireHidden(MaxAdFormat::Interstitial, kInterUnit);
  // Goes on to 7 s, past the second limit too, to show that nothing is answered again after the
  // close.
  Step(3.0f);
  // Both callbacks were still waiting in OnComplete, so the one close answers them in the order
  // they were added.
  EXPECT_EQ(answers, (std::vector<std::string>{"first true", "second true"}));
  EXPECT_EQ(log.Count(kInterLine + "Interstitial forced to complete after timeout"), 0);
}

struct RetryCase {
  const char* name;
  MaxAdFormat format;
  const char* loadCall;
};

// Runs the same retry schedule for both formats; the load call's name tells them apart in the
// SDK's call log.
class RetryDelays : public MaxSdkAdsTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RetryDelays, BackOffOnceAChainWithoutDoublingAndStartAgainAfterALoad) {
  const RetryCase& c = GetParam();
  // A reference into the simulation's settings, so the later change of fillRate takes effect at
  // once.
  auto& network = MaxSdkSimulation::Settings().format(c.format);
  network.fillRate = 0.0;
  network.loadLatency = 0.5;
  Start();
  while (CallTimes(c.loadCall).empty()) ctx.Frame();
  // A failure while the first retry waits starts no second chain.
  Step(0.5f + 0.2f);
  // The failure is reported by hand a second time, 0.2 s after the expected one. A second chain
  // would add loads in between and break the gaps measured below.
  if (c.format == MaxAdFormat::Interstitial) {
    interstitial.OnInterstitialFailedEvent(kInterUnit, {engine::MaxErrorCode::NoFill, "reported twice"});
  } else {
    rewarded.OnAdFailedCallback("reported twice");
  }
  // 220 s in steps of 0.1 s. The eight waits add up to 208 s and the eight latencies to 4 s, so
  // the ninth load falls due at about 212 s.
  for (int i = 0; i < 2200; ++i) ctx.Frame(0.1f);
  std::vector<double> loads = CallTimes(c.loadCall);
  ASSERT_GE(loads.size(), 9u);
  // Seconds to wait after each failure; the last value repeats, so 60 is the ceiling.
  const double expected[] = {1, 2, 5, 10, 25, 45, 60, 60};
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    // Each gap holds the 0.5 s a load takes to fail plus the wait, so the first is 1.5 s and the
    // last 60.5 s. The tolerance covers the frame steps.
    EXPECT_NEAR(loads[i + 1] - loads[i], 0.5 + expected[i], 0.25);
  }
  // A load that fills stops the retries; the next failure waits the first delay again.
  network.fillRate = 1.0;
  // Longer than the longest wait of 60 s plus the 0.5 s load, so the pending retry has run and
  // been filled.
  Step(61.0f);
  std::size_t afterFill = CallTimes(c.loadCall).size();
  // Also longer than the ceiling, so a retry that was still scheduled would show up as an extra
  // load.
  Step(70.0f);
  EXPECT_EQ(CallTimes(c.loadCall).size(), afterFill);
  double failedAt = Now();
  if (c.format == MaxAdFormat::Interstitial) {
    interstitial.OnInterstitialFailedEvent(kInterUnit, {engine::MaxErrorCode::NoFill, "No fill"});
  } else {
    rewarded.OnAdFailedCallback("No fill");
  }
  // Fits one wait of 1 s but not one of 60 s, so a chain that had not been reset would fail the
  // count below.
  Step(2.0f);
  loads = CallTimes(c.loadCall);
  ASSERT_EQ(loads.size(), afterFill + 1);
  EXPECT_NEAR(loads.back() - failedAt, 1.0, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Ads, RetryDelays,
                         ::testing::Values(RetryCase{"Interstitial", MaxAdFormat::Interstitial, "LoadInterstitial"},
                                           RetryCase{"Rewarded", MaxAdFormat::Rewarded, "LoadRewardedAd"}),
                         [](const ::testing::TestParamInfo<RetryCase>& info) { return info.param.name; });

TEST_F(MaxSdkAdsTest, TheBannerIsWhiteOnlyWhileALoadedBannerIsMeantToShow) {
  MaxSdk::SetSdkKey("key");
  MaxSdk::InitializeSdk();
  Step(1.1f);
  // Reduces the SDK's calls to the order of background changes and hides. Index 3 of the colour is
  // its alpha: 1 counts as white, anything else as clear.
  auto colours = [] {
    std::vector<std::string> out;
    for (const auto& call : MaxSdk::Calls()) {
      if (call.name == "SetBannerBackgroundColor") out.push_back(call.args["color"][3] == 1 ? "white" : "clear");
      if (call.name == "HideBanner") out.push_back("hide");
    }
    return out;
  };
  banner.Hide();  // not shown: the background clears, the SDK is not asked to hide
  EXPECT_EQ(colours(), std::vector<std::string>{"clear"});
  banner.InitializeAd();
  banner.Show();
  // Show alone changes nothing yet, because the banner has not loaded; the white comes with the
  // load inside the next step.
  EXPECT_EQ(colours(), std::vector<std::string>{"clear"});
  rec.Clear();
  Step(0.6f);
  EXPECT_EQ(colours(), (std::vector<std::string>{"clear", "white"}));
  EXPECT_EQ(rec.Joined(), "OnBannerRefresh OnBannerShow impression max default_banner");
  EXPECT_TRUE(banner.IsLoaded);
  banner.Hide();
  // The background is cleared before the SDK is asked to hide, and this time it is asked, since
  // the banner was showing.
  EXPECT_EQ(colours(), (std::vector<std::string>{"clear", "white", "clear", "hide"}));
  EXPECT_EQ(MaxSdk::Banner(kBannerUnit)->visible, false);
}

// Takes one handler through three endings in turn; the growing list of answers proves that each
// show is answered a single time.
TEST_F(MaxSdkAdsTest, RewardedShowsAreAnsweredOnceWhateverHappens) {
  Start();
  Step(3.0f);
  ASSERT_TRUE(handler->HasRewardedVideo());

  // Watched to the end: the reward comes before the close.
  handler->ShowRewarded("skip_button", Answer("watched"), {});
  Step(16.0f);
  EXPECT_EQ(answers, std::vector<std::string>{"watched true"});

  // Closed early.
  Step(2.0f);
  MaxSdkSimulation::SetManualShows(true);
  handler->ShowRewarded("skip_button", Answer("closed"), {});
  MaxSdkSimulation::FireDisplayed(MaxAdFormat::Rewarded, kRewardedUnit);
  // Hidden without a reward event before it, which is what makes the answer false.
  MaxSdkSimulation::FireHidden(MaxAdFormat::Rewarded, kRewardedUnit);
  Step(0.1f);
  EXPECT_EQ(answers.back(), "closed false");

  // A close reported later answers nobody.
  MaxSdkSimulation::FireHidden(MaxAdFormat::Rewarded, kRewardedUnit);
  Step(2.0f);
  EXPECT_EQ(answers.size(), 2u);

  // Failed to play: another ad is on screen.
  MaxSdkSimulation::SetReady(MaxAdFormat::Interstitial, kInterUnit, true);
  // Goes straight to the SDK, past the ad object. Shows are still manual, so this interstitial
  // stays on screen and blocks the rewarded ad.
  MaxSdk::ShowInterstitial(kInterUnit);
  ASSERT_TRUE(handler->HasRewardedVideo());
  handler->ShowRewarded("vip_level", Answer("failed"), {});
  Step(0.1f);
  EXPECT_EQ(answers.back(), "failed false");
  EXPECT_EQ(answers.size(), 3u);
}

TEST_F(MaxSdkAdsTest, ARewardedShowTheObjectCannotMakeEndsWithFalseAtOnce) {
  // The SDK holds an ad the object has not heard of yet.
  MaxSdkSimulation::SetReady(MaxAdFormat::Rewarded, kRewardedUnit, true);
  // The handler asks the SDK and says yes, while the ad object, which got no load event, refuses.
  // The caller must still get an answer.
  ASSERT_TRUE(handler->HasRewardedVideo());
  handler->ShowRewarded("shop_item", Answer("refused"), {});
  // No step comes before this check, so the answer has to arrive within the ShowRewarded call.
  EXPECT_EQ(answers, std::vector<std::string>{"refused false"});
  EXPECT_EQ(CallCount("ShowRewardedAd"), 0);
}

}  // namespace
}  // namespace duz::test::ads
