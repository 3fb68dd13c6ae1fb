/*
 * Tests the ad service that stands between game code and the ad objects: it decides whether a
 * request may be shown, tells the rating service, passes the request on and answers the caller.
 * The fixture wires a TestAdService to test ads that share one Recorder, so the expected strings
 * fix the order of the calls across all of them. Ads are driven by calling their SDK callbacks,
 * settings through remote values, and time through the game clock or the wall clock. Static state
 * is reset around each test.
 */
#include "services/ads/AdService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <optional>

#include "engine/core/WallClock.h"
#include "framework/rating/RatingService.h"
#include "framework/settings/ZorvikFrameworkSettingsRemoteConfigExtension.h"
#include "tests/services/ads/AdTestSupport.h"

namespace duz::test::ads {
namespace {

using Conditions = A::InterstitialAdDisplayConditions;

class AdServiceTest : public ::testing::Test {
 protected:
  AdServiceTest() {
    // The banner flags are static and outlive a service object, so without a reset on both sides
    // one test would start with the banner state of another.
    A::AdService::ResetStaticState();
    service.rec = &rec;
  }
  ~AdServiceTest() override { A::AdService::ResetStaticState(); }

  // The value is handed over as a JSON string, so "false" is text that the settings have to read
  // as a flag.
  void Remote(const char* key, const char* value) {
    RuzaduVaved::Framework::Settings::Extensions::ZorvikFrameworkSettingsRemoteConfigExtension::SetConfigValueObject(
        settings, key, nlohmann::ordered_json(value));
  }
  // A loaded interstitial and the pacing passed (ten seconds into a fresh install).
  void ReadyForAnInterstitial() {
    interstitial.OnAdLoadedCallback();
    AdvanceTo(ctx, 10.0f);
  }
  // Builds a completion callback that counts its calls and records its name with the value. The
  // name is captured by copy, because the callback runs long after the argument is gone.
  A::AdService::CompleteCallback Answer(const std::string& name) {
    return [this, name](bool value) {
      ++answers;
      rec.Add(name + (value ? " true" : " false"));
    };
  }

  GameTestContext ctx;
  ZorvikLines log;
  Recorder rec;
  Settings settings;
  TestBanner banner{&rec};
  TestInterstitial interstitial{&rec};
  TestRewarded rewarded{&rec};
  TestPortfolio portfolio;
  // Declared after the settings, the ads and the recorder because it keeps pointers to them;
  // members are destroyed in reverse order, so the service goes first.
  TestAdService service{&settings, nullptr, nullptr, A::AdUnitDetails{}, &banner, &interstitial, &rewarded,
                        &portfolio};
  int answers = 0;
};

struct Refusal {
  const char* name;
  std::function<void(AdServiceTest&)> arrange;
  const char* line;
};

// The arrange steps are static members that cast to this class because C++ lets a derived class
// reach protected fixture members only through its own type. The cast is valid since the running
// test derives from RefusalTable.
class RefusalTable : public AdServiceTest, public ::testing::WithParamInterface<Refusal> {
 public:
  // Leaves the ad unloaded and the clock at its start as well, yet the line expected is the one
  // about the settings.
  static void AdsOff(AdServiceTest& t) { static_cast<RefusalTable&>(t).Remote("isAdsEnabled", "false"); }
  static void TooEarly(AdServiceTest& t) { static_cast<RefusalTable&>(t).interstitial.OnAdLoadedCallback(); }
  static void NotLoaded(AdServiceTest& t) { AdvanceTo(static_cast<RefusalTable&>(t).ctx, 10.0f); }
};

const Refusal kRefusals[] = {
    {"AdsOff", &RefusalTable::AdsOff, "TestAds: Ads are disabled in the settings, not showing an interstitial."},
    {"Pacing", &RefusalTable::TooEarly, "TestAds: Interstitial ad display conditions are not met."},
    {"NotLoaded", &RefusalTable::NotLoaded, "TestAds: Interstitial ad is not loaded yet."},
};

// Whatever the reason for the refusal, the caller hears false exactly once, after the rating was
// told true, and the start callback never runs. The games counter stays at the 1 set here, and the
// seconds since the last ad stay at INT_MAX, which stands for no ad so far. The empty completion
// list matters because a caller left in it would be answered by a later ad.
TEST_P(RefusalTable, IsAnsweredOnceWithFalseAfterTellingTheRatingAndChangesNoPacing) {
  GetParam().arrange(*this);
  service.IncreaseInterstitialCounter();
  service.ShowInterstitial("levelcompleted", Answer("done"), [this] { rec.Add("start"); }, true, {});
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(rec.Joined(), "rating true done false");
  EXPECT_TRUE(log.Has(GetParam().line));
  EXPECT_EQ(service.interstitialAdDisplayConditions.gamesPlayedSinceLastInterstitial, 1);
  EXPECT_FALSE(Conditions::IsFirstInterstitialDisplayed());
  EXPECT_EQ(service.GetSecondsSinceLastAd(), INT_MAX);
  EXPECT_TRUE(interstitial.OnComplete.empty());
}

INSTANTIATE_TEST_SUITE_P(Ads, RefusalTable, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST_F(AdServiceTest, WithoutAnInterstitialObjectTheRequestIsRefused) {
  TestAdService bare(&settings, nullptr, nullptr, A::AdUnitDetails{}, nullptr, nullptr, nullptr, nullptr);
  bare.rec = &rec;
  AdvanceTo(ctx, 10.0f);
  // With false as the fourth argument no rating entry is expected in the record.
  bare.ShowInterstitial("x", Answer("bare"), {}, false, {});
  EXPECT_EQ(rec.Joined(), "bare false");
  EXPECT_TRUE(log.Has("TestAds: No registered interstitial ad unit."));
}

// On success the rating is told false, the opposite of a refusal, and this happens after the start
// callback and before the ad is shown. The close then answers the caller before the next ad is
// fetched, sets the games counter from 1 back to 0 and leaves the last interstitial time at 10,
// the current game time.
TEST_F(AdServiceTest, AShownInterstitialStartsThenTellsTheRatingThenShowsAndEndsInOrder) {
  ReadyForAnInterstitial();
  service.IncreaseInterstitialCounter();
  service.ShowInterstitial("LevelCompleted", Answer("done"), [this] { rec.Add("start"); }, true,
                           Extras{{"level_index", 3}});
  EXPECT_EQ(rec.Joined(), "start rating false inter.Show LevelCompleted");
  EXPECT_TRUE(service.isRunningInterstitialAd);
  EXPECT_EQ(service.GetSecondsSinceLastAd(), 0);
  EXPECT_EQ(interstitial.Placement, "levelcompleted_interstitial");
  EXPECT_EQ(interstitial.extras, (Extras{{"level_index", 3}}));

  rec.Clear();
  bool conditionsSeenByCaller = false;
  // Added behind the service's own callback, to see that the running flag is already cleared when
  // later subscribers are called.
  interstitial.OnComplete.Add([&](bool) { conditionsSeenByCaller = service.isRunningInterstitialAd; });
  interstitial.OnAdClosedCallback();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(rec.Joined(), "done true inter.Fetch");
  EXPECT_FALSE(service.isRunningInterstitialAd);
  EXPECT_FALSE(conditionsSeenByCaller);
  EXPECT_TRUE(Conditions::IsFirstInterstitialDisplayed());
  EXPECT_EQ(service.interstitialAdDisplayConditions.gamesPlayedSinceLastInterstitial, 0);
  EXPECT_FLOAT_EQ(service.interstitialAdDisplayConditions.lastInterstitialTime, 10.0f);
  // A second close of the same ad answers nobody again.
  interstitial.OnAdClosedCallback();
  EXPECT_EQ(answers, 1);
}

TEST_F(AdServiceTest, WhileAnInterstitialRunsARefusalDoesNotTellTheRating) {
  ReadyForAnInterstitial();
  service.ShowInterstitial("a", Answer("a"), {}, true, {});
  rec.Clear();
  // Turns ads off while the first one is still open, so the second request is refused. No "rating
  // true" may be recorded, unlike for a refusal with no ad running.
  Remote("isAdsEnabled", "false");
  service.ShowInterstitial("b", Answer("b"), {}, true, {});
  EXPECT_EQ(rec.Joined(), "b false");
}

// The test service records the rating call and then throws. The first request comes before the ad
// is ready and is still answered false; the second is still shown and answered true on close.
TEST_F(AdServiceTest, AFailingRatingServiceNeverStopsTheRequest) {
  service.ratingThrows = true;
  service.ShowInterstitial("early", Answer("refused"), {}, true, {});
  ReadyForAnInterstitial();
  service.ShowInterstitial("later", Answer("shown"), {}, true, {});
  interstitial.OnAdClosedCallback();
  EXPECT_EQ(rec.Joined(), "rating true refused false rating false inter.Show later shown true inter.Fetch");
}

TEST_F(AdServiceTest, ARefusalCountsAsACheckOfTheRealRatingService) {
  RuzaduVaved::Framework::Rating::RatingService rating;
  rating.Construct(&settings);
  rating.Initialize();
  TestAdService withRating(&settings, nullptr, &rating, A::AdUnitDetails{}, nullptr, &interstitial, nullptr, nullptr);
  withRating.useRealRating = true;
  // The completion and start callbacks are left empty here, so a refusal has to cope with having
  // nobody to answer.
  withRating.ShowInterstitial("x", {}, {}, true, {});
  // The first check of a happy player reaches the threshold of 1: a prompt is tried.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(RuzaduVaved::Framework::Rating::RatingService::kShowCountKey), 1);
}

// The clock is never advanced and ads are switched off, yet the loaded ad is shown and no rating
// entry appears. A forced ad also leaves the running flag and the seconds since the last ad
// untouched. The two answers are the refusal while unloaded and the forced ad's completion, which
// also marks the first interstitial as displayed.
TEST_F(AdServiceTest, AForcedInterstitialSkipsPacingAndRatingButNotTheLoad) {
  service.ForceToShowInterstitial(Answer("unloaded"));
  EXPECT_TRUE(log.Has("TestAds: Interstitial ad is not loaded yet."));
  Remote("isAdsEnabled", "false");
  interstitial.OnAdLoadedCallback();
  rec.Clear();
  service.ForceToShowInterstitial(Answer("forced"));
  EXPECT_EQ(rec.Joined(), "inter.Show forced");
  EXPECT_FALSE(service.isRunningInterstitialAd);
  EXPECT_EQ(service.GetSecondsSinceLastAd(), INT_MAX);
  interstitial.Complete();
  EXPECT_EQ(answers, 2);
  EXPECT_TRUE(Conditions::IsFirstInterstitialDisplayed());
}

TEST_F(AdServiceTest, RewardedVideosPayOnlyWhenTheRewardCameBeforeTheClose) {
  Remote("isAdsEnabled", "false");  // rewarded videos do not ask
  service.ShowRewarded("skip_button", Answer("unloaded"), {});
  EXPECT_TRUE(log.Has("TestAds: Rewarded video ad is not loaded yet."));

  struct Outcome {
    const char* name;
    std::function<void(TestRewarded&)> play;
    bool paid;
  };
  const Outcome outcomes[] = {
      {"reward then close", [](TestRewarded& r) { r.OnAdReceivedRewardCallback(); r.OnAdClosedCallback(); }, true},
      {"close without reward", [](TestRewarded& r) { r.OnAdClosedCallback(); }, false},
      {"failed to play", [](TestRewarded& r) { r.OnAdFailedToPlayCallback("display failed"); }, false},
  };
  for (const Outcome& o : outcomes) {
    SCOPED_TRACE(o.name);
    rewarded.OnAdLoadedCallback();
    // Moves the clock on by a second each round; otherwise a newly written rewarded time could
    // equal the old one and the comparison below would prove nothing.
    AdvanceTo(ctx, engine::Time::unscaledTime() + 1.0f);
    float before = service.interstitialAdDisplayConditions.lastRewardedVideoTime;
    rec.Clear();
    answers = 0;
    service.ShowRewarded("Skip_Button", Answer("reward"), Extras{{"rewarded_id", "skip"}});
    EXPECT_EQ(rewarded.Placement, "skip_button_rewarded");
    EXPECT_FALSE(rewarded.isLoaded());
    o.play(rewarded);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(rec.Joined(), std::string("rewarded.Show Skip_Button reward ") + (o.paid ? "true" : "false") +
                                " rewarded.Fetch");
    float after = service.interstitialAdDisplayConditions.lastRewardedVideoTime;
    // Only a paid video moves the rewarded time used for pacing, whereas the seconds since the
    // last ad restart with each show, paid or not.
    EXPECT_EQ(after != before, o.paid);
    EXPECT_EQ(service.GetSecondsSinceLastAd(), 0);
    // A close reported later belongs to no request.
    rewarded.OnAdClosedCallback();
    EXPECT_EQ(answers, 1);
  }
}

TEST_F(AdServiceTest, APortfolioNeverLoadsSoItIsAlwaysRefused) {
  // The record holds the refusal alone, so the start callback must not run.
  service.ShowPortfolio("shop", Answer("portfolio"), [this] { rec.Add("start"); }, {});
  EXPECT_EQ(rec.Joined(), "portfolio false");
  EXPECT_TRUE(log.Has("TestAds: portfolio ad is not loaded yet."));
}

// Before OnInitialized a request only sets bannerShouldShow and logs, and the last one wins: hide
// followed by show leaves it true. Afterwards requests reach the banner, but a repeated show or
// hide stops at a log line. With ads disabled neither ShowBanner nor InitializeBanner touches the
// banner.
TEST_F(AdServiceTest, BannerRequestsFollowTheSdkStartAndTheShowingFlag) {
  service.HideBanner();
  service.ShowBanner();
  EXPECT_TRUE(log.Has("TestAds: Banner will no longer show after TestAds init"));
  // The two spaces before "init" are part of the logged text and must be kept.
  EXPECT_TRUE(log.Has("TestAds: Banner will show after TestAds  init"));
  EXPECT_TRUE(A::AdService::bannerShouldShow);
  EXPECT_EQ(rec.Joined(), "");

  service.OnInitialized();
  service.ShowBanner();
  service.ShowBanner();
  service.HideBanner();
  service.HideBanner();
  EXPECT_EQ(rec.Joined(), "banner.Show banner.Hide");
  EXPECT_EQ(log.Count("TestAds: Banner is already showing"), 1);
  EXPECT_EQ(log.Count("TestAds: Banner is not displayed"), 1);

  Remote("isAdsEnabled", "false");
  rec.Clear();
  service.ShowBanner();
  service.InitializeBanner();
  EXPECT_EQ(rec.Joined(), "");
}

TEST_F(AdServiceTest, InitializeBannerShowsOrHidesByAutoShow) {
  service.OnInitialized();
  service.InitializeBanner();
  EXPECT_EQ(rec.Joined(), "banner.InitializeAd banner.Show");
  // Puts the flag back by hand so the second initialization starts with no banner shown. The
  // banner is still told to hide, whereas a repeated HideBanner stops at a log line.
  A::AdService::bannerShown = false;
  rec.Clear();
  Remote("autoShowBanner", "false");
  service.InitializeBanner();
  EXPECT_EQ(rec.Joined(), "banner.InitializeAd banner.Hide");
}

TEST_F(AdServiceTest, BannerLoadsAndFailuresAreRepublished) {
  std::vector<std::string> events;
  // The cast to int keeps the text at "loaded 150"; std::to_string of a float would append six
  // decimals.
  service.OnBannerLoaded.Subscribe([&](float h) { events.push_back("loaded " + std::to_string(static_cast<int>(h))); });
  service.OnBannerFailed.Subscribe([&] { events.push_back("failed"); });
  service.OnBannerLoad(150.0f);
  EXPECT_TRUE(service.IsBannerLoaded);
  EXPECT_FLOAT_EQ(service.BannerHeight, 150.0f);
  service.OnBannerFail();
  EXPECT_FALSE(service.IsBannerLoaded);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded 150", "failed"}));
}

// The format is matched without regard to case or surrounding spaces, "leader" counts as a banner,
// and an unknown format yields the text "null" with null extras. Two rewarded rows in a row get
// the same answer, so a lookup leaves the placement and extras in place.
TEST_F(AdServiceTest, ImpressionsFindThePlacementAndExtrasOfTheirFormat) {
  rewarded.OnAdLoadedCallback();
  rewarded.Show("VIP_Level", Extras{{"level_index", 4}});
  // Called on the ad itself, so none of the service's checks for loading or pacing apply.
  interstitial.Show("levelcompleted", Extras{{"level_index", 7}});
  rewarded.OnAdClosedCallback();  // the placement stays after the close
  struct Row {
    const char* format;
    const char* placement;
    Extras extras;
  };
  const Row rows[] = {
      {"INTER", "levelcompleted_interstitial", Extras{{"level_index", 7}}},
      {" Rewarded ", "vip_level_rewarded", Extras{{"level_index", 4}}},
      {"REWARDED", "vip_level_rewarded", Extras{{"level_index", 4}}},
      {"BANNER", "default_banner", Extras()},
      {"leader", "default_banner", Extras()},
      {"MREC", "null", Extras()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.format);
    EXPECT_EQ(service.GetCurrentPlacementNameAndClear(row.format), row.placement);
    EXPECT_EQ(service.GetExtraImpressionParams(row.format), row.extras);
  }
  TestAdService bare(&settings, nullptr, nullptr, A::AdUnitDetails{}, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(bare.GetCurrentPlacementNameAndClear("INTER"), "null");
  EXPECT_TRUE(bare.GetExtraImpressionParams("REWARDED").is_null());
}

// The wall clock is frozen and moved by hand. 2999 milliseconds count as 2, since fractions are
// cut off. A hundred years of 365 days are 3,153,600,000 seconds, more than an int can hold, so
// the result is held at INT_MAX.
TEST_F(AdServiceTest, SecondsSinceTheLastAdCountWholeSecondsOfTheWallClock) {
  auto start = engine::WallClock::UtcNow();
  engine::WallClock::SetOverride(start);
  EXPECT_EQ(service.GetSecondsSinceLastAd(), INT_MAX);
  rewarded.OnAdLoadedCallback();
  service.ShowRewarded("skip_button", {}, {});
  engine::WallClock::SetOverride(start + std::chrono::milliseconds(2999));
  EXPECT_EQ(service.GetSecondsSinceLastAd(), 2);
  engine::WallClock::SetOverride(start + std::chrono::hours(24 * 365 * 100));
  EXPECT_EQ(service.GetSecondsSinceLastAd(), INT_MAX);
  // The override is global, so it is lifted here to keep later tests from running on the frozen
  // clock.
  engine::WallClock::SetOverride(std::nullopt);
}

TEST_F(AdServiceTest, DestroyAdsEmptiesTheCompletionListsButLeavesThePortfolio) {
  ReadyForAnInterstitial();
  // Needed before ShowBanner, because an earlier request would only be remembered and there would
  // be no showing banner to destroy.
  service.OnInitialized();
  service.ShowBanner();
  // Left open on purpose, so the interstitial's completion list still holds a caller when
  // DestroyAds runs.
  service.ShowInterstitial("a", Answer("a"), {}, false, {});
  service.DestroyAds();
  EXPECT_TRUE(interstitial.OnComplete.empty());
  EXPECT_FALSE(banner.IsShowing);
  // The portfolio keeps its callers.
  portfolio.OnComplete.Add([](bool) {});
  service.DestroyAds();
  EXPECT_FALSE(portfolio.OnComplete.empty());
}

}  // namespace
}  // namespace duz::test::ads
