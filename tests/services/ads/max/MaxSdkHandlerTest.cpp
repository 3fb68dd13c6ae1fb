/*
 * Checks the MAX service as a whole: the order of the SDK start, the spacing of the first loads,
 * the events passed on from the ad objects and the reports for paid impressions. Each test builds
 * a rig, subscribes to what it wants to observe, starts the handler and steps the clock, then
 * reads the SDK's call log or the recorder. Subscriptions are made before Start, because the SDK's
 * start report comes once and the first loads follow it directly. The last test gives the handler
 * a hub that throws, to show that the ad flow goes on regardless.
 */
#include "services/ads/max/MaxSdkHandler.h"

#include <gtest/gtest.h>

#include "tests/services/ads/max/MaxTestRig.h"

namespace duz::test::ads {
namespace {

// Length of one test frame; the timing checks below allow 1.5 of these, as a waiting task may
// resume one frame late.
constexpr double kFrame = GameTestContext::kFrame;

TEST(MaxSdkHandler, StartsTheSdkWithItsKeyAndCompletesInitAtTheStartReport) {
  MaxTestRig rig;
  // Stays at -1 if the report does not come, which the time comparison below would expose.
  double reportedAt = -1.0;
  MaxSdk::Callbacks().OnSdkInitializedEvent.Subscribe(
      [&](const engine::MaxSdkConfiguration&) { reportedAt = rig.Now(); });
  MaxSdkSimulation::Settings().consentDialogApplies = true;
  // False before the start even though the simulation says the dialog applies; the answer turns
  // true once the SDK has reported its configuration.
  EXPECT_FALSE(rig.handler->ShouldShowConsent());
  // Given before the start, so the consent has to be the first SDK call, ahead of the key and
  // InitializeSdk.
  rig.handler->SetConsent(true);
  rig.Start();
  ASSERT_TRUE(rig.initDone);
  EXPECT_TRUE(MaxSdk::HasUserConsent());
  EXPECT_TRUE(rig.handler->ShouldShowConsent());
  EXPECT_TRUE(A::AdService::isSdkInitialized);
  EXPECT_NEAR(rig.Now(), reportedAt, 1.5 * kFrame);  // resumed in the frame of the report or the next
  std::vector<std::string> names;
  for (const auto& call : MaxSdk::Calls()) names.push_back(call.name);
  ASSERT_GE(names.size(), 4u);
  // Compares just the first four calls, since the ad loads may already have added more behind
  // them.
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
            (std::vector<std::string>{"SetHasUserConsent", "SetSdkKey", "SetDoNotSell", "InitializeSdk"}));
  EXPECT_EQ(MaxSdk::Calls()[2].args["doNotSell"], true);
  // The call log holds the length of the key and not its text, so the length is what can be
  // compared.
  EXPECT_EQ(MaxSdk::Calls()[1].args["length"], 12);
}

TEST(MaxSdkHandler, LoadsTheFirstAdsOneAfterAnother) {
  MaxTestRig rig;
  double reportedAt = -1.0;
  MaxSdk::Callbacks().OnSdkInitializedEvent.Subscribe(
      [&](const engine::MaxSdkConfiguration&) { reportedAt = rig.Now(); });
  rig.Start();
  rig.Step(2.0f);
  auto inter = MaxTestRig::CallTimes("LoadInterstitial");
  auto banner = MaxTestRig::CallTimes("CreateBanner");
  auto rewarded = MaxTestRig::CallTimes("LoadRewardedAd");
  ASSERT_EQ(inter.size(), 1u);
  ASSERT_EQ(banner.size(), 1u);
  ASSERT_EQ(rewarded.size(), 1u);
  EXPECT_DOUBLE_EQ(inter[0], reportedAt);  // the same frame as the report
  // The banner follows the interstitial after 0.25 s and the rewarded ad follows the banner after
  // 1 s, so the last load comes about 1.25 s after the report.
  EXPECT_NEAR(banner[0] - inter[0], 0.25, 1.5 * kFrame);
  EXPECT_NEAR(rewarded[0] - banner[0], 1.0, 1.5 * kFrame);
  EXPECT_EQ(MaxTestRig::CallCount("ShowBanner"), 1);  // AutoShowBanner
  EXPECT_TRUE(A::AdService::bannerShown);
}

TEST(MaxSdkHandler, AFormatWithoutAnAdUnitIsSkippedWithItsWait) {
  // The false builds the rig without a banner ad unit; the banner object itself still exists and
  // is used at the end.
  MaxTestRig rig(false);
  std::vector<float> bannerEvents;
  rig.handler->OnBannerLoaded.Subscribe([&](float h) { bannerEvents.push_back(h); });
  rig.Start();
  rig.Step(2.0f);
  auto inter = MaxTestRig::CallTimes("LoadInterstitial");
  auto rewarded = MaxTestRig::CallTimes("LoadRewardedAd");
  ASSERT_EQ(inter.size(), 1u);
  ASSERT_EQ(rewarded.size(), 1u);
  // 1 s and not 1.25 s: the banner's wait of 0.25 s drops out together with its load.
  EXPECT_NEAR(rewarded[0] - inter[0], 1.0, 1.5 * kFrame);
  EXPECT_EQ(MaxTestRig::CallCount("CreateBanner"), 0);
  rig.banner.OnAdLoadedCallback(100.0f);  // not forwarded without a banner unit
  EXPECT_TRUE(bannerEvents.empty());
}

TEST(MaxSdkHandler, RepublishesTheAdObjectsReports) {
  MaxTestRig rig;
  std::vector<std::string> events;
  // The service's events should repeat what the ad objects report, so the subscriptions are on the
  // handler and not on the ads.
  auto& h = *rig.handler;
  h.OnInterstitialAvailabilityChanged.Subscribe([&](bool v) { events.push_back(std::string("inter ") + (v ? "1" : "0")); });
  h.OnRewardedAvailabilityChanged.Subscribe([&](bool v) { events.push_back(std::string("rewarded ") + (v ? "1" : "0")); });
  h.OnBannerLoaded.Subscribe([&](float) { events.push_back("banner loaded"); });
  h.OnInterstitialShown.Subscribe([&](bool v) { events.push_back(std::string("inter shown ") + (v ? "1" : "0")); });
  rig.Start();
  rig.Step(3.0f);
  ASSERT_TRUE(h.HasInterstitial());
  h.ForceToShowInterstitial({});
  rig.Step(7.0f);
  // The ad opens before its availability drops, and it closes before the next load makes it
  // available again.
  EXPECT_EQ(events, (std::vector<std::string>{"banner loaded", "inter 1", "rewarded 1", "inter shown 1", "inter 0",
                                              "inter shown 0", "inter 1"}));
  EXPECT_FALSE(h.IsBannerLoaded);  // the forwards leave the service's own banner state alone
}

TEST(MaxSdkHandler, ReportsEveryPaidImpressionWithItsPlacementAndExtras) {
  MaxTestRig rig;
  rig.Start();
  rig.Step(3.0f);
  // Forgets the reports of the start and the first loads, so the exact list below holds those of
  // the show alone.
  rig.rec.Clear();
  rig.handler->ForceToShowInterstitial({});
  rig.Step(0.1f);
  // The show's two reports, then the paid impression: the SDK's placement without the suffix, the
  // ad object's with it.
  EXPECT_EQ(rig.rec.calls(), (std::vector<std::string>{
                                 "OnInterstitialShown forced_interstitial",
                                 "OnInterstitialShown impression max forced_interstitial",
                                 "OnMaxImpressionTracked 0.010000 AppLovin inter-unit INTER forced forced_interstitial null",
                             }));

  // Rewarded: the impression that comes after the close still has the show's placement and extras.
  rig.Step(6.0f);
  rig.rec.Clear();
  rig.handler->ShowRewarded("vip_level", {}, Extras{{"rewarded_id", "vip"}, {"level_index", 7}});
  rig.Step(20.0f);
  // Fired by hand after the close, with no placement from the SDK. The report must fall back on
  // what the ad object remembers of its last show.
  MaxSdkSimulation::FireRevenue(MaxAdFormat::Rewarded, kRewardedUnit, 0.5);
  // A format that none of the rig's ad objects serves, to see what is reported when there is no
  // show to look up.
  MaxSdkSimulation::FireRevenue(MaxAdFormat::MRec, "mrec-unit", 0.25);
  rig.Step(0.1f);
  std::vector<std::string> impressions;
  for (const auto& c : rig.rec.calls()) {
    // Keeps the impression reports and drops the show and reward reports between them, so the
    // indexes below count impressions.
    if (c.rfind("OnMaxImpressionTracked", 0) == 0) impressions.push_back(c);
  }
  ASSERT_EQ(impressions.size(), 3u);
  EXPECT_EQ(impressions[0],
            "OnMaxImpressionTracked 0.020000 AppLovin rewarded-unit REWARDED vip_level vip_level_rewarded "
            "{\"rewarded_id\":\"vip\",\"level_index\":7}");
  // The SDK's placement is empty here, hence the two spaces in a row, yet the ad object's
  // placement and extras are the same as for the first impression.
  EXPECT_EQ(impressions[1],
            "OnMaxImpressionTracked 0.500000 AppLovin rewarded-unit REWARDED  vip_level_rewarded "
            "{\"rewarded_id\":\"vip\",\"level_index\":7}");
  EXPECT_EQ(impressions[2], "OnMaxImpressionTracked 0.250000 AppLovin mrec-unit MREC  null null");
  EXPECT_TRUE(rig.log.HasPrefix("MaxSdkHandler: Revenue Placement : vip_level_rewarded ---- Result: {"));

  // Every impression is also the app platform's "ad_impression", with six parameters in order.
  std::vector<nlohmann::ordered_json> firebase;
  for (const auto& call : engine::FirebaseApp::Calls()) {
    if (call.name == "Analytics.LogEvent" && call.args["name"] == "ad_impression") firebase.push_back(call.args);
  }
  ASSERT_FALSE(firebase.empty());
  // ordered_json keeps the order of insertion, so comparing the dumped text checks the order of
  // the parameters as well as their values.
  EXPECT_EQ(firebase.back()["parameters"].dump(),
            R"({"ad_platform":"AppLovin","ad_source":"AppLovin","ad_unit_name":"mrec-unit","ad_format":"MREC",)"
            R"("value":0.25,"currency":"USD"})");
}

TEST(MaxSdkHandler, AFailingImpressionReportNeverReachesTheSdk) {
  MaxTestRig rig;
  // Both hooks throw: one inside the SDK's revenue event, the other inside the show report.
  class ThrowingHub : public FakeZorvikAnalytics {
   public:
    using FakeZorvikAnalytics::FakeZorvikAnalytics;
    void OnMaxImpressionTracked(double, const std::string&, const std::string&, const std::string&,
                                const std::string&, const std::string&, const Extras&) override {
      throw std::runtime_error("duplicate key");
    }
    void OnInterstitialShown(const ImpressionData&) override { throw std::runtime_error("hub failed"); }
  } hub(&rig.rec);
  // A second interstitial and handler next to the rig's own, because the throwing hub has to be
  // passed in at construction. The interstitial is declared first, so it is destroyed after the
  // handler that points to it.
  M::MaxSdkInterstitial interstitial(&hub, kInterUnit, true, nullptr);
  M::MaxSdkHandler handler(&rig.settings, &hub, nullptr, A::AdUnitDetails{}, nullptr, &interstitial, nullptr,
                           nullptr);
  bool done = false;
  // Runs detached and sets done through the pointer, so done must stay alive until the init has
  // finished; the check after the step confirms that it has.
  engine::RunDetached(MaxTestRig::InitAndMark(&handler, &done));
  MaxSdkSimulation::SetReady(MaxAdFormat::Interstitial, kInterUnit, true);
  rig.Step(1.5f);
  ASSERT_TRUE(done);
  bool answered = false;
  // Captures answered by reference; it must become true although both reports of the show fail.
  handler.ForceToShowInterstitial([&](bool) { answered = true; });
  rig.Step(6.0f);
  EXPECT_TRUE(answered);
  // The revenue line was still logged, so the handler did reach its impression code and the throw
  // did not simply cut the event short before it.
  EXPECT_TRUE(rig.log.HasPrefix("MaxSdkHandler: Revenue Placement : forced_interstitial"));
}

}  // namespace
}  // namespace duz::test::ads
