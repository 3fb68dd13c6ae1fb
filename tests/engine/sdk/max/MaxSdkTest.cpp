/*
 * Plays the simulated MAX SDK through its start, loads, shows, banners, revenue and custom
 * presenters. RecordCallbacks subscribes to the events of three formats and writes them as short
 * texts, so a joined string proves both order and number. Most tests go the same way: start the
 * SDK, force a load, show the ad, step the clock and compare. Settings and forced results must be
 * in place before the call they affect. Load and show callbacks come on later frames, never inside
 * the call, so a frame has to run before they are checked.
 */
#include "engine/sdk/max/MaxSdk.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/sdk/max/MaxSdkSimulation.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::MaxAdFormat;
using engine::MaxAdInfo;
using engine::MaxErrorCode;
using engine::MaxErrorInfo;
using engine::MaxFullscreenAd;
using engine::MaxSdk;
using engine::MaxSdkSimulation;

const std::string kInter = "inter-unit";
const std::string kRewarded = "rewarded-unit";
const std::string kBanner = "banner-unit";

// Writes "<format> <event> [detail]" for every callback of the three formats.
void RecordCallbacks(duz::test::Recorder& rec, std::vector<MaxAdInfo>* revenues = nullptr) {
  // The handlers outlive this loop, so they copy the format's name. They hold the recorder by
  // reference, and it must last as long as they can be called.
  for (MaxAdFormat f : {MaxAdFormat::Banner, MaxAdFormat::Interstitial, MaxAdFormat::Rewarded}) {
    std::string name(engine::MaxAdFormats::OptionName(f));
    auto& e = MaxSdk::Callbacks().For(f);
    // Makes a handler for the events that share one signature. Only the pointer to the text is
    // kept, which is enough because string literals last for the whole run.
    auto simple = [&rec, name](const char* what) {
      return [&rec, name, what](const std::string&, const MaxAdInfo&) { rec.Add(name + " " + what); };
    };
    e.OnAdLoadedEvent.Subscribe(simple("loaded"));
    e.OnAdDisplayedEvent.Subscribe(simple("displayed"));
    e.OnAdHiddenEvent.Subscribe(simple("hidden"));
    e.OnAdClickedEvent.Subscribe(simple("clicked"));
    e.OnAdLoadFailedEvent.Subscribe([&rec, name](const std::string&, const MaxErrorInfo& error) {
      rec.Add(name + " load-failed " + std::to_string(static_cast<int>(error.code)));
    });
    e.OnAdDisplayFailedEvent.Subscribe([&rec, name](const std::string&, const MaxErrorInfo& error, const MaxAdInfo&) {
      rec.Add(name + " display-failed " + std::to_string(static_cast<int>(error.code)));
    });
    e.OnAdReceivedRewardEvent.Subscribe(
        [&rec, name](const std::string&, const engine::MaxReward&, const MaxAdInfo&) { rec.Add(name + " reward"); });
    // The event is recorded even without a vector; the ad info is copied out only when the caller
    // gave one.
    e.OnAdRevenuePaidEvent.Subscribe([&rec, name, revenues](const std::string&, const MaxAdInfo& info) {
      rec.Add(name + " revenue");
      if (revenues) revenues->push_back(info);
    });
  }
}

// Fixture for tests that need one running SDK. The subscriptions are made before the start, so the
// first callbacks are recorded too.
class MaxSdkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes any load that is left to chance come out the same on each run.
    MaxSdkSimulation::SetSeed(7);
    RecordCallbacks(rec(), &revenues_);
  }
  duz::test::Recorder& rec() { return ctx_.recorder(); }
  void Start() {
    MaxSdk::SetSdkKey("sdk-key");
    MaxSdk::InitializeSdk();
    // Takes the latency from the settings, so a change of the default does not break the tests;
    // the extra 0.1 second covers frame steps. The key must be set first, as the SDK does not
    // start without one.
    ctx_.Seconds(static_cast<float>(MaxSdkSimulation::Settings().initLatency) + 0.1f);
    ASSERT_TRUE(MaxSdk::IsInitialized());
  }
  // A loaded ad of the unit, reported and then forgotten by the recorder.
  void Loaded(MaxAdFormat format, const std::string& unit) {
    // Forcing the result keeps the fill rate out of tests that only need an ad to show.
    MaxSdkSimulation::ForceNextLoad(format, true);
    // Formats other than Rewarded are loaded as an interstitial, so this helper does not suit
    // banners.
    format == MaxAdFormat::Rewarded ? MaxSdk::LoadRewardedAd(unit) : MaxSdk::LoadInterstitial(unit);
    ctx_.Seconds(static_cast<float>(MaxSdkSimulation::Settings().format(format).loadLatency) + 0.1f);
    // Only the latest entry is compared, and then the recorder is emptied. Entries left from
    // before the load are lost here, so check them first.
    ASSERT_EQ(rec().calls().back(), std::string(engine::MaxAdFormats::OptionName(format)) + " loaded");
    rec().Clear();
  }

  duz::test::GameTestContext ctx_;
  std::vector<MaxAdInfo> revenues_;
};

TEST_F(MaxSdkTest, TheStartIsReportedExactlyOnceAndAfterItsLatency) {
  int reports = 0;
  engine::MaxSdkConfiguration config;
  MaxSdk::Callbacks().OnSdkInitializedEvent.Subscribe([&](const engine::MaxSdkConfiguration& c) {
    ++reports;
    config = c;
  });
  // A start refused for want of a key must not block a later one: the same call succeeds below
  // once the key is set.
  MaxSdk::InitializeSdk();  // no key: the SDK does not start
  ctx_.Seconds(3.0f);
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(ctx_.log().Has("no SDK key", true));

  // Set before the start, because the configuration handed to the event is expected to carry it.
  MaxSdkSimulation::Settings().consentDialogApplies = true;
  MaxSdk::SetSdkKey("sdk-key");
  MaxSdk::InitializeSdk();
  MaxSdk::InitializeSdk();
  EXPECT_EQ(reports, 0) << "not inside the call";
  // Two calls in a row share one start. No report has come after 0.9 seconds and exactly one after
  // 1.1, so the default latency lies in between.
  ctx_.Seconds(0.9f);
  EXPECT_EQ(reports, 0);
  EXPECT_FALSE(MaxSdk::IsInitialized());
  ctx_.Seconds(0.2f);
  EXPECT_EQ(reports, 1);
  // Calling it once more when the SDK is running brings no second report.
  MaxSdk::InitializeSdk();
  ctx_.Seconds(3.0f);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(config.isSuccessfullyInitialized);
  EXPECT_EQ(config.consentDialogState, engine::MaxSdkConfiguration::ConsentDialogState::Applies);
}

TEST(MaxSdkNetwork, ALoadIsAnsweredAfterItsLatencyWithAnAdOrTheReason) {
  struct Case {
    const char* name;
    bool start;
    // Empty means that no result is forced, so the network state alone decides the answer.
    std::optional<bool> forced;
    engine::NetworkReachability network;
    std::string answer;
  };
  // The last row forces a fill and still gets -5: an SDK that was not started refuses the load
  // before any forced result counts.
  const Case cases[] = {
      {"filled", true, true, engine::NetworkReachability::ReachableViaLocalAreaNetwork, "interstitial loaded"},
      {"no fill", true, false, engine::NetworkReachability::ReachableViaCarrierDataNetwork,
       "interstitial load-failed 204"},
      {"no network", true, std::nullopt, engine::NetworkReachability::NotReachable, "interstitial load-failed -1009"},
      {"not started", false, true, engine::NetworkReachability::ReachableViaLocalAreaNetwork,
       "interstitial load-failed -5"},
  };
  for (const auto& c : cases) {
    // A new context for each row, since the "not started" row needs an SDK that earlier rows have
    // not left running.
    duz::test::GameTestContext ctx;
    RecordCallbacks(ctx.recorder());
    MaxSdkSimulation::Settings().format(MaxAdFormat::Interstitial).loadLatency = 2.0;
    if (c.start) {
      MaxSdk::SetSdkKey("sdk-key");
      MaxSdk::InitializeSdk();
      // Long enough for the start to finish, so that its latency does not mix with that of the
      // load.
      ctx.Seconds(1.5f);
    }
    if (c.forced) MaxSdkSimulation::ForceNextLoad(MaxAdFormat::Interstitial, *c.forced);
    engine::Application::SetInternetReachability(c.network);
    MaxSdk::LoadInterstitial(kInter);
    // The second request is swallowed while the first is open. Were it not, the joined answer
    // below would hold two entries.
    MaxSdk::LoadInterstitial(kInter);  // one load at a time
    // 1.9 seconds is short of the 2.0 second load latency, and 2.1 is past it. Failures wait as
    // long as fills do.
    ctx.Seconds(1.9f);
    EXPECT_TRUE(ctx.recorder().calls().empty()) << c.name;
    ctx.Seconds(0.2f);
    EXPECT_EQ(ctx.recorder().Joined(","), c.answer) << c.name;
    EXPECT_EQ(MaxSdk::IsInterstitialReady(kInter), c.answer.ends_with("loaded")) << c.name;
  }
}

TEST_F(MaxSdkTest, AShownInterstitialIsDisplayedAndPaidThenHiddenWhenItsCountdownEnds) {
  Start();
  MaxSdkSimulation::Settings().format(MaxAdFormat::Interstitial).adLength = 4.0;
  Loaded(MaxAdFormat::Interstitial, kInter);
  MaxSdk::ShowInterstitial(kInter, "level_end");
  EXPECT_TRUE(rec().calls().empty()) << "not inside the call";
  EXPECT_FALSE(MaxSdk::IsInterstitialReady(kInter)) << "the show takes the ad";
  // The opening frame reports the display first and the revenue second; game code can rely on that
  // order.
  ctx_.Frame();
  EXPECT_EQ(rec().Joined(","), "interstitial displayed,interstitial revenue");
  const MaxFullscreenAd* ad = MaxSdk::ShownAd();
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->info().placement, "level_end");
  // The ad can't be closed while its countdown runs.
  EXPECT_FALSE(ad->closable());

  ctx_.SetTimeScale(0.0f);  // the game stops under the ad; the ad counts real time
  ctx_.Seconds(3.8f);
  // 4.0 - 3.8 leaves 0.2 seconds; the tolerance allows for the frame steps. The ad is asked for
  // again and not read through the earlier pointer, because ShownAd becomes null once the ad is
  // hidden.
  EXPECT_NEAR(MaxSdk::ShownAd()->remaining(), 0.2, 0.05);
  EXPECT_EQ(rec().Joined(","), "interstitial displayed,interstitial revenue");
  // 3.8 + 0.3 = 4.1 seconds, past the 4 second length, so the ad hides itself although the game's
  // time scale is zero.
  ctx_.Seconds(0.3f);
  EXPECT_EQ(rec().Joined(","), "interstitial displayed,interstitial revenue,interstitial hidden");
  EXPECT_EQ(MaxSdk::ShownAd(), nullptr);
}

TEST_F(MaxSdkTest, ARewardedAdGrantsItsRewardBeforeItIsHidden) {
  Start();
  Loaded(MaxAdFormat::Rewarded, kRewarded);
  MaxSdk::ShowRewardedAd(kRewarded, "skip_button");
  // Waits out the full length, plus a margin for the opening frame. Without a presenter that
  // closes it, the ad runs to its end and earns the reward.
  ctx_.Seconds(static_cast<float>(MaxSdkSimulation::Settings().format(MaxAdFormat::Rewarded).adLength) + 0.2f);
  EXPECT_EQ(rec().Joined(","), "rewarded displayed,rewarded revenue,rewarded reward,rewarded hidden");
  EXPECT_FALSE(MaxSdk::IsRewardedAdReady(kRewarded));
}

TEST_F(MaxSdkTest, AShowWithoutAReadyAdOrOverAnotherAdFailsToDisplayOnTheNextFrame) {
  Start();
  MaxSdk::ShowRewardedAd(kRewarded, "revive");
  EXPECT_TRUE(rec().calls().empty());
  ctx_.Frame();
  // -24 stands for a show with no ready ad. The failure is reported on the next frame, like a
  // success, so callers need not handle a callback inside their own call.
  EXPECT_EQ(rec().Joined(","), "rewarded display-failed -24");

  Loaded(MaxAdFormat::Interstitial, kInter);
  Loaded(MaxAdFormat::Rewarded, kRewarded);
  // Both shows are asked for in the same frame. The interstitial holds the screen from the call
  // on, even before it is displayed, so the rewarded ad fails with -23.
  MaxSdk::ShowInterstitial(kInter);
  MaxSdk::ShowRewardedAd(kRewarded);
  ctx_.Frame();
  EXPECT_EQ(rec().Joined(","), "interstitial displayed,interstitial revenue,rewarded display-failed -23");
  EXPECT_TRUE(MaxSdk::IsRewardedAdReady(kRewarded)) << "a failed show keeps the ad";
}

TEST_F(MaxSdkTest, RevenueIsPaidWithTheAdInfoOfTheImpression) {
  Start();
  // Set before the load, so the values hold from the moment the ad is made.
  auto& settings = MaxSdkSimulation::Settings();
  settings.networkName = "SimNetwork";
  settings.format(MaxAdFormat::Rewarded).revenue = 0.0125;
  settings.format(MaxAdFormat::Rewarded).adLength = 1.0;
  Loaded(MaxAdFormat::Rewarded, kRewarded);
  // The second argument must come back as the placement in the paid info, which is how revenue is
  // matched to the spot in the game.
  MaxSdk::ShowRewardedAd(kRewarded, "double_coins", "custom");
  ctx_.Seconds(1.5f);
  ASSERT_EQ(revenues_.size(), 1u);
  const MaxAdInfo& info = revenues_[0];
  EXPECT_EQ(info.adUnitIdentifier, kRewarded);
  EXPECT_EQ(info.adFormat, "REWARDED");
  EXPECT_EQ(info.networkName, "SimNetwork");
  EXPECT_EQ(info.placement, "double_coins");
  EXPECT_DOUBLE_EQ(info.revenue, 0.0125);
  EXPECT_EQ(info.ToJson()["revenue"], 0.0125);
}

TEST_F(MaxSdkTest, ABannerReportsALoadAtEveryRefreshWhileAutoRefreshRuns) {
  Start();
  auto& settings = MaxSdkSimulation::Settings();
  settings.bannerRefreshInterval = 10.0;
  settings.format(MaxAdFormat::Banner).loadLatency = 0.5;
  MaxSdk::CreateBanner(kBanner, engine::MaxBannerPosition::BottomCenter);
  MaxSdk::ShowBanner(kBanner);
  // One load latency of 0.5 seconds plus a margin. A visible banner is paid as soon as it has
  // loaded.
  ctx_.Seconds(0.6f);
  EXPECT_EQ(rec().Joined(","), "banner loaded,banner revenue");
  // The first load came at 0.5 seconds, the interval ends at 10.5 and the second load at 11.0;
  // 11.1 seconds have passed by now.
  ctx_.Seconds(10.5f);  // the interval, then the load's latency
  EXPECT_EQ(rec().Joined(","), "banner loaded,banner revenue,banner loaded,banner revenue");

  rec().Clear();
  MaxSdk::StopBannerAutoRefresh(kBanner);
  // Three intervals' worth of time without a load: stopping ends the refreshes and does not merely
  // delay them.
  ctx_.Seconds(30.0f);
  EXPECT_TRUE(rec().calls().empty());
  MaxSdk::StartBannerAutoRefresh(kBanner);
  MaxSdk::HideBanner(kBanner);
  // 10.0 seconds of interval and 0.5 of latency fit into 10.6, with room for just one refresh
  // after the restart.
  ctx_.Seconds(10.6f);
  EXPECT_EQ(rec().Joined(","), "banner loaded") << "a hidden banner still refreshes, unpaid";

  MaxSdk::SetBannerBackgroundColor(kBanner, engine::Color::white());
  const engine::MaxBannerView* view = MaxSdk::Banner(kBanner);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->loaded);
  EXPECT_FALSE(view->visible);
  EXPECT_EQ(view->backgroundColor, engine::Color::white());
  // The adaptive height is given apart from the screen's density, while the view holds pixels, so
  // the two are multiplied.
  EXPECT_FLOAT_EQ(view->heightPixels, MaxSdk::GetAdaptiveBannerHeight() * MaxSdk::GetScreenDensity());

  MaxSdk::DestroyBanner(kBanner);
  // A destroyed banner must not refresh again, so the recorder still holds the one earlier load.
  ctx_.Seconds(30.0f);
  EXPECT_EQ(rec().Joined(","), "banner loaded");
  EXPECT_EQ(MaxSdk::Banner(kBanner), nullptr);
}

TEST(MaxSdkNetwork, FillDecisionsFollowTheSeedAndEachFormatHasItsOwnStream) {
  // Answers of `loads` interstitial loads at the fill rate; `bannerLoads` banner refreshes run
  // alongside in the same run.
  auto fills = [](std::uint64_t seed, double rate, int loads, bool withBanner) {
    // A new context per run, so that two runs with the same seed start from the same state and can
    // be compared answer by answer.
    duz::test::GameTestContext ctx;
    MaxSdkSimulation::SetSeed(seed);
    auto& settings = MaxSdkSimulation::Settings();
    settings.initLatency = 0.0;
    settings.format(MaxAdFormat::Interstitial) = {rate, 0.0, 1.0, 0.01};
    settings.format(MaxAdFormat::Banner) = {0.5, 0.0, 0.0, 0.001};
    // With no interval and no latency, the banner asks for fills as often as it can, which gives
    // it the best chance to disturb the interstitial's sequence.
    settings.bannerRefreshInterval = 0.0;
    std::vector<bool> out;
    MaxSdk::Callbacks().Interstitial.OnAdLoadedEvent.Subscribe(
        [&out](const std::string&, const MaxAdInfo&) { out.push_back(true); });
    MaxSdk::Callbacks().Interstitial.OnAdLoadFailedEvent.Subscribe(
        [&out](const std::string&, const MaxErrorInfo&) { out.push_back(false); });
    MaxSdk::SetSdkKey("k");
    MaxSdk::InitializeSdk();
    ctx.Frame();
    if (withBanner) MaxSdk::CreateBanner(kBanner, engine::MaxBannerPosition::BottomCenter);
    // Runs until enough answers have come, not for a fixed number of frames, so the vectors
    // compared below have equal lengths.
    while (static_cast<int>(out.size()) < loads) {
      // Takes away the ad that a filled load left behind, so each round starts with no ready ad
      // and has to decide afresh.
      MaxSdkSimulation::SetReady(MaxAdFormat::Interstitial, kInter, false);
      MaxSdk::LoadInterstitial(kInter);
      ctx.Frame();
    }
    return out;
  };
  auto a = fills(11, 0.3, 400, false);
  // Equal answers with the banner running prove that its draws are not taken from the
  // interstitial's stream.
  EXPECT_EQ(fills(11, 0.3, 400, true), a);
  EXPECT_NE(fills(12, 0.3, 400, false), a);
  auto filled = std::count(a.begin(), a.end(), true);
  // 400 loads at 0.3 should fill about 120 times. The bounds lie 30 to either side, a little over
  // three standard deviations of about 9.2, and the fixed seed keeps the count from changing
  // between runs.
  EXPECT_GT(filled, 90);
  EXPECT_LT(filled, 150);
  // The two ends of the range must be exact: a rate of 1 fills every load and a rate of 0 none.
  auto all = fills(11, 1.0, 50, false);
  auto none = fills(11, 0.0, 50, false);
  EXPECT_EQ(std::count(all.begin(), all.end(), true), 50);
  EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);
}

TEST_F(MaxSdkTest, ManualShowsAreDrivenByTheCallbacksFiredByHand) {
  Start();
  MaxSdkSimulation::SetManualShows(true);
  // Puts an ad in place without a load, so no "loaded" entry shows up in the recorder.
  MaxSdkSimulation::SetReady(MaxAdFormat::Rewarded, kRewarded, true);
  EXPECT_TRUE(MaxSdk::IsRewardedAdReady(kRewarded));
  MaxSdk::ShowRewardedAd(kRewarded, "chest");
  // In manual mode time alone moves nothing: the ad stays in its opening state until a callback is
  // fired.
  ctx_.Seconds(30.0f);
  EXPECT_TRUE(rec().calls().empty());
  ASSERT_NE(MaxSdk::ShownAd(), nullptr);
  EXPECT_EQ(MaxSdk::ShownAd()->state(), MaxFullscreenAd::State::Opening);

  // The four are queued and run on the next frame in the order fired. FireDisplayed also moves the
  // ad from Opening to Showing.
  MaxSdkSimulation::FireDisplayed(MaxAdFormat::Rewarded, kRewarded);
  MaxSdkSimulation::FireRevenue(MaxAdFormat::Rewarded, kRewarded, 0.5);
  MaxSdkSimulation::FireReward(MaxAdFormat::Rewarded, kRewarded);
  MaxSdkSimulation::FireClicked(MaxAdFormat::Rewarded, kRewarded);
  EXPECT_TRUE(rec().calls().empty()) << "fired on the next frame";
  ctx_.Frame();
  EXPECT_EQ(MaxSdk::ShownAd()->state(), MaxFullscreenAd::State::Showing);
  // Fired by hand, the end of the ad reaches the handlers and also clears ShownAd.
  MaxSdkSimulation::FireHidden(MaxAdFormat::Rewarded, kRewarded);
  ctx_.Frame();
  EXPECT_EQ(rec().Joined(","), "rewarded displayed,rewarded revenue,rewarded reward,rewarded clicked,rewarded hidden");
  ASSERT_EQ(revenues_.size(), 1u);
  // The amount is the one fired, while the placement comes from the show that is still open.
  EXPECT_EQ(revenues_[0].revenue, 0.5);
  EXPECT_EQ(revenues_[0].placement, "chest");
  EXPECT_EQ(MaxSdk::ShownAd(), nullptr);
}

// Taps the ad once and closes it after a second, before its countdown ends.
class ImpatientPresenter final : public engine::AdPresenter {
 public:
  explicit ImpatientPresenter(duz::test::Recorder& rec) : rec_(rec) {}
  void Opened(MaxFullscreenAd& ad) override { rec_.Add("presenter opened " + ad.info().placement); }
  void Update(MaxFullscreenAd& ad) override {
    // Update runs repeatedly while the ad is up, so the flag keeps the tap to a single one.
    if (!clicked_) {
      clicked_ = true;
      ad.Click();
    }
    // Closing from inside Update is allowed. At one second the countdown is still running, so the
    // reward is not earned.
    if (ad.elapsed() >= 1.0) ad.Close();
  }
  void Closed(const MaxFullscreenAd& ad) override {
    // Asks the ad itself whether the reward was granted, so the test sees the state the ad ends
    // with, apart from any reward callback.
    rec_.Add(std::string("presenter closed ") + (ad.rewardGranted() ? "with" : "without") + " reward");
  }
  // Writes only the flags that are set, so a banner just created, with none of them, reads plainly
  // "banner view".
  void BannerChanged(const engine::MaxBannerView& banner) override {
    rec_.Add(std::string("banner view") + (banner.visible ? " visible" : "") + (banner.loaded ? " loaded" : "") +
             (banner.destroyed ? " destroyed" : ""));
  }

 private:
  // Borrowed, not owned: the recorder must outlive the presenter, which the SDK keeps through a
  // shared pointer.
  duz::test::Recorder& rec_;
  bool clicked_ = false;
};

TEST_F(MaxSdkTest, ThePresenterDrawsTheAdsAndItsCloseBeforeTheCountdownForfeitsTheReward) {
  Start();
  MaxSdk::SetPresenter(std::make_shared<ImpatientPresenter>(rec()));
  Loaded(MaxAdFormat::Rewarded, kRewarded);
  MaxSdk::ShowRewardedAd(kRewarded, "revive");
  ctx_.Seconds(2.0f);
  // The presenter hears of the opening before the "displayed" event and of the closing before
  // "hidden". No "rewarded reward" appears, since the ad was closed early.
  EXPECT_EQ(rec().Joined(","),
            "presenter opened revive,rewarded displayed,rewarded revenue,rewarded clicked,"
            "presenter closed without reward,rewarded hidden");

  rec().Clear();
  MaxSdkSimulation::Settings().format(MaxAdFormat::Banner).loadLatency = 0.5;
  MaxSdk::CreateBanner(kBanner, engine::MaxBannerPosition::BottomCenter);
  MaxSdk::ShowBanner(kBanner);
  ctx_.Seconds(0.6f);
  MaxSdk::DestroyBanner(kBanner);
  // The presenter is told of the creation, the show, the load and the end. It learns of the load
  // before the "loaded" callback runs. No frame runs after DestroyBanner, so its last change
  // arrives inside that call, with the banner no longer visible.
  EXPECT_EQ(rec().Joined(","),
            "banner view,banner view visible,banner view visible loaded,banner loaded,banner revenue,"
            "banner view loaded destroyed");
}

}  // namespace
