/*
 * Checks the ad objects on their own, without the ad service, by calling the SDK callbacks by
 * hand. The test ads and the fake analytics hub write their calls into one shared Recorder, so a
 * joined string such as "answered true inter.Fetch" proves both what happened and in which order.
 * The tests cover placement names, availability events, one-time answers to callers, automatic
 * fetching and unsubscribing on Destroy.
 */
#include <gtest/gtest.h>

#include "tests/services/ads/AdTestSupport.h"
#include "tests/support/services/FakeZorvikAnalytics.h"

namespace duz::test::ads {
namespace {

class AdObjectsTest : public ::testing::Test {
 protected:
  GameTestContext ctx;
  ZorvikLines log;
  Recorder rec;
};

// Show stores the placement in lower case with the suffix of the ad type: "LevelCompleted" becomes
// "levelcompleted_interstitial" on the interstitial. An empty name is accepted and leaves just the
// suffix. Before the first Show the interstitial and the rewarded ad hold plain "default", while
// the banner carries its suffix from construction.
TEST_F(AdObjectsTest, PlacementsAreStoredLowerCasedWithTheirSuffix) {
  TestInterstitial interstitial(&rec);
  TestRewarded rewarded(&rec);
  TestPortfolio portfolio;
  struct Row {
    const char* given;
    const char* interstitial;
    const char* rewarded;
    const char* portfolio;
  };
  const Row rows[] = {
      {"skip_button", "skip_button_interstitial", "skip_button_rewarded", "skip_button_portfolio"},
      {"LevelCompleted", "levelcompleted_interstitial", "levelcompleted_rewarded", "levelcompleted_portfolio"},
      {"", "_interstitial", "_rewarded", "_portfolio"},
  };
  EXPECT_EQ(interstitial.Placement, "default");
  EXPECT_EQ(rewarded.Placement, "default");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.given);
    interstitial.Show(row.given, {});
    rewarded.Show(row.given, {});
    portfolio.Show(row.given, {});
    EXPECT_EQ(interstitial.Placement, row.interstitial);
    EXPECT_EQ(rewarded.Placement, row.rewarded);
    EXPECT_EQ(portfolio.Placement, row.portfolio);
  }
  TestBanner banner(&rec);
  EXPECT_EQ(banner.Placement, "default_banner");
}

// Repeated callbacks must stay silent. The first load raises 1 and the second nothing; the first
// Fetch raises 0 and the next nothing. For the rewarded ad the 0 already comes from Show, so the
// Fetch after it adds no entry, which leaves four in all.
TEST_F(AdObjectsTest, AvailabilityIsRaisedOnlyWhenTheLoadedStateChanges) {
  TestInterstitial interstitial(&rec);
  TestRewarded rewarded(&rec);
  std::vector<std::string> changes;
  interstitial.OnAvailabilityChanged.Subscribe([&](bool v) { changes.push_back(std::string("inter ") + (v ? "1" : "0")); });
  rewarded.OnAvailabilityChanged.Subscribe([&](bool v) { changes.push_back(std::string("rew ") + (v ? "1" : "0")); });
  interstitial.OnAdLoadedCallback();
  interstitial.OnAdLoadedCallback();
  interstitial.Fetch();
  interstitial.Fetch();
  rewarded.OnAdLoadedCallback();
  rewarded.OnAdLoadedCallback();
  rewarded.Show("vip_level", {});  // a rewarded ad is no longer loaded once shown
  rewarded.Fetch();
  EXPECT_EQ(changes, (std::vector<std::string>{"inter 1", "inter 0", "rew 1", "rew 0"}));
}

// An interstitial answers true on Complete even if it never loaded, so its caller is not left
// waiting, and fetches the next ad afterwards. The answer also uses up the caller: the second
// Complete only fetches.
TEST_F(AdObjectsTest, CompletingANeverLoadedInterstitialStillAnswersAndFetches) {
  TestInterstitial interstitial(&rec);
  interstitial.OnComplete.Add([this](bool v) { rec.Add(v ? "answered true" : "answered false"); });
  interstitial.Complete();
  EXPECT_EQ(rec.Joined(), "answered true inter.Fetch");
  rec.Clear();
  interstitial.Complete();
  EXPECT_EQ(rec.Joined(), "inter.Fetch");
}

// A caller added while the callbacks run must neither be called in the same round nor be lost when
// the list is emptied. It waits for the next Complete, hence one fetch between "first" and
// "second".
TEST_F(AdObjectsTest, ACallerThatStartsTheNextAdFromItsCallbackIsAnsweredByThatAd) {
  TestInterstitial interstitial(&rec);
  interstitial.OnComplete.Add([&](bool) {
    rec.Add("first");
    interstitial.OnComplete.Add([this](bool) { rec.Add("second"); });
  });
  interstitial.Complete();
  EXPECT_EQ(rec.Joined(), "first inter.Fetch");
  interstitial.Complete();
  EXPECT_EQ(rec.Joined(), "first inter.Fetch second inter.Fetch");
}

TEST_F(AdObjectsTest, WithoutAutoFetchNothingLoadsByItself) {
  // The second argument switches automatic fetching off. Complete and expiry then each log the
  // notice instead of fetching, which makes the two lines counted for the interstitial.
  TestInterstitial interstitial(&rec, false);
  TestRewarded rewarded(&rec, false);
  interstitial.Complete();
  interstitial.OnAdExpiredCallback();
  rewarded.Complete(true);
  EXPECT_EQ(rec.Joined(), "");
  EXPECT_EQ(log.Count("InterstitialAd: InterstitialAd - Mediation: Test - AdUnit: inter-unit - AUTOFETCH IS DISABLED. "
                      "IF THIS IS FOR TEST PURPOSES, IGNORE THIS MESSAGE"),
            2);
  EXPECT_TRUE(log.Has("RewardedVideoAd: RewardedVideoAd - Mediation: Test - AdUnit: rewarded-unit - AUTOFETCH IS "
                      "DISABLED. IF THIS IS FOR TEST PURPOSES, IGNORE THIS MESSAGE"));
}

TEST_F(AdObjectsTest, AfterUnregisteringALaterCloseAnswersNobody) {
  TestInterstitial interstitial(&rec);
  TestRewarded rewarded(&rec);
  int answers = 0;
  interstitial.OnComplete.Add([&](bool) { ++answers; });
  rewarded.OnComplete.Add([&](bool) { ++answers; });
  // Destroy drops the subscribers, so the close callbacks arriving afterwards leave answers at 0.
  interstitial.Destroy();
  rewarded.Destroy();
  interstitial.OnAdClosedCallback();
  rewarded.OnAdClosedCallback();
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(log.Has("InterstitialAd: InterstitialAd - Mediation: Test - AdUnit: inter-unit - UnregisterEvents"));
}

// Uses the production rewarded ad with a recording hub. The caller is answered before the
// completed reward is reported, and without a reward there is no such report. Both rows run on the
// same object, so the second also proves that the reward of the first is not carried over.
TEST_F(AdObjectsTest, ARewardedShowReportsItsStartAndAPaidEnd) {
  FakeZorvikAnalytics hub(&rec);
  A::RewardedVideoAd rewarded(&hub, "Test", "rewarded-unit", true, nullptr);
  struct Outcome {
    const char* name;
    bool reward;
    const char* calls;
  };
  const Outcome outcomes[] = {
      {"reward then close", true,
       "OnRewardedShown skip_button_rewarded null answer true OnRewardedComplete skip_button_rewarded"},
      {"close without reward", false, "OnRewardedShown skip_button_rewarded null answer false"},
  };
  for (const Outcome& o : outcomes) {
    SCOPED_TRACE(o.name);
    rec.Clear();
    // Each round needs a new load and a new caller, since showing uses up the loaded ad and the
    // answer uses up the caller.
    rewarded.OnAdLoadedCallback();
    rewarded.OnComplete.Add([this](bool v) { rec.Add(v ? "answer true" : "answer false"); });
    rewarded.Show("skip_button", {});
    rewarded.OnShowCallback();
    if (o.reward) rewarded.OnAdReceivedRewardCallback();
    rewarded.OnAdClosedCallback();
    EXPECT_EQ(rec.Joined(), o.calls);
  }
}

TEST_F(AdObjectsTest, BannerFollowsItsLoadsAndRequests) {
  FakeZorvikAnalytics hub(&rec);
  // Inherits the constructors and supplies the mediation name that the log line at the end
  // contains.
  class Banner : public A::BannerAd {
   public:
    using BannerAd::BannerAd;
    std::string Mediation() const override { return "Test"; }
  } banner(&hub, "banner-unit", true);
  std::vector<float> heights;
  int failures = 0;
  banner.OnAdShown.Subscribe([&](float h) { heights.push_back(h); });
  banner.OnAdFailed.Subscribe([&] { ++failures; });
  banner.Show();
  banner.OnAdLoadedCallback(150.0f);
  EXPECT_TRUE(banner.IsShowing);
  EXPECT_TRUE(banner.IsLoaded);
  banner.OnAdFailedCallback("no fill");
  EXPECT_FALSE(banner.IsLoaded);
  // After Destroy a further load no longer reaches the OnAdShown subscriber, so heights keeps its
  // single 150.
  banner.Destroy();
  banner.OnAdLoadedCallback(150.0f);  // no subscriber hears it any more
  EXPECT_EQ(heights, std::vector<float>{150.0f});
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(rec.Joined(), "OnBannerRefresh OnBannerRefresh");
  EXPECT_TRUE(log.Has("BannerAd: BannerAd - Mediation: Test - AdUnit: banner-unit - OnAdFailedCallback, error: no fill"));
}

}  // namespace
}  // namespace duz::test::ads
