/*
 * Checks that the installer puts the MAX service and its ad objects into the container, and that
 * the facade then reaches that service in a full startup. The first test installs into a bare
 * container with hand-made bindings and compares types, ad unit ids and retry wiring. The fixture
 * based test swaps the real installer into the startup scene, boots, and plays one interstitial
 * through the simulated SDK. Both reset the static state of AdService before and after, since that
 * state is shared by the whole process.
 */
#include "services/ads/installers/AdServiceInstaller.h"

#include <gtest/gtest.h>

#include "engine/di/DiContainer.h"
#include "engine/sdk/max/MaxSdk.h"
#include "engine/sdk/max/MaxSdkSimulation.h"
#include "framework/common/ExpBackoff.h"
#include "framework/facade/ZorvikFramework.h"
#include "framework/facade/ZorvikFrameworkHandler.h"
#include "tests/framework/facade/StartupFixture.h"
#include "tests/services/ads/max/MaxTestRig.h"

namespace duz::test::ads {
namespace {

using Installer = A::Installers::AdServiceInstaller;
using RuzaduVaved::Framework::ZorvikFramework;

// The ids differ per platform, so a test can tell from the id alone which platform's entry was
// used.
constexpr const char* kSettings = R"({
  "maxSdkKey": "test-sdk-key",
  "maxSdkAdUnits": {
    "BannerAdUnit": {"iOS": "ios-banner", "android": "banner-unit"},
    "InterstitialAdUnit": {"iOS": "ios-inter", "android": "inter-unit"},
    "RewardedVideoAdUnit": {"iOS": "ios-rewarded", "android": "rewarded-unit"},
    "PortfolioAdUnit": {"iOS": "", "android": ""}
  }
})";

// A failed read is reported by EXPECT_TRUE but does not stop the test, so the settings object is
// returned either way.
std::shared_ptr<Settings> AdSettings() {
  auto settings = std::make_shared<Settings>();
  std::vector<std::string> problems;
  EXPECT_TRUE(settings->ReadJson(kSettings, problems));
  return settings;
}

TEST(AdServiceInstaller, BindsTheMaxServiceAndItsAdObjectsOnceEach) {
  GameTestContext ctx;
  ZorvikLines log;
  A::AdService::ResetStaticState();
  // Set before the install so that the Android ids are picked: "banner-unit" and not "ios-banner".
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  Recorder rec;
  FakeZorvikAnalytics hub(&rec);
  engine::DiContainer container;
  container.Bind<Settings>().FromInstance(AdSettings());
  // Converts to the exact interface pointer that the binding is declared for. The hub is a local,
  // so the container only borrows it.
  container.Bind<RuzaduVaved::Framework::Analytics::IZorvikAnalytics>().FromInstance(
      static_cast<RuzaduVaved::Framework::Analytics::IZorvikAnalytics*>(&hub));
  // Transient, so that each ad object gets a backoff of its own; a shared one would let
  // interstitial failures lengthen the rewarded waits. The comparison of the two backoff pointers
  // below checks this.
  container.Bind<RuzaduVaved::Framework::Common::ExpBackoff>().AsTransient();
  Installer installer;
  container.Install(installer);

  auto* service = container.Resolve<RuzaduVaved::Framework::Ads::IAdService>();
  auto* handler = dynamic_cast<M::MaxSdkHandler*>(service);
  ASSERT_NE(handler, nullptr);
  // Both service types must resolve to the same object, or callers of the interface and of the
  // base class would work on different ads.
  EXPECT_EQ(container.Resolve<A::AdService>(), handler);
  EXPECT_NE(dynamic_cast<M::MaxSdkBanner*>(handler->bannerAd()), nullptr);
  EXPECT_EQ(container.Resolve<A::BannerAd>(), handler->bannerAd());
  EXPECT_EQ(handler->bannerAd()->AdUnit, "banner-unit");
  auto* interstitial = dynamic_cast<M::MaxSdkInterstitial*>(handler->interstitialAd());
  auto* rewarded = dynamic_cast<M::MaxSdkRewarded*>(handler->rewardedVideoAd());
  ASSERT_NE(interstitial, nullptr);
  ASSERT_NE(rewarded, nullptr);
  EXPECT_NE(dynamic_cast<M::MaxSdkPortfolio*>(handler->portfolioAd()), nullptr);
  EXPECT_EQ(interstitial->AdUnit, "inter-unit");
  EXPECT_TRUE(interstitial->autoFetch);
  EXPECT_EQ(rewarded->adUnit, "rewarded-unit");
  EXPECT_EQ(rewarded->mediation, "rewarded-unit");  // both of its texts get the ad unit id
  EXPECT_TRUE(rewarded->autofetch);
  ASSERT_NE(interstitial->retry().backoff(), nullptr);
  EXPECT_NE(interstitial->retry().backoff(), rewarded->retry().backoff());
  EXPECT_EQ(A::AdService::adUnitDetails.InterstitialAdUnit.Value(), std::optional<std::string>("inter-unit"));
  EXPECT_EQ(installer.moduleWord, "Max");
  EXPECT_TRUE(log.Has("AdServiceInstaller: Mediation Type: Max"));
  // The mediation property has to be the first call on the hub, ahead of anything else the install
  // reports.
  EXPECT_EQ(rec.calls().front(), "SetUserProperty mediation_type \"Max\" 0");
  // An unknown mediation name gives null instead of a default.
  EXPECT_EQ(Installer::FindMediation("Ironsource"), nullptr);
  A::AdService::ResetStaticState();
}

// A startup scene with the installer under test in place of the scene's own one.
class AdsInTheStartup : public StartupFixture {
 protected:
  AdsInTheStartup() {
    A::AdService::ResetStaticState();
    settings = AdSettings();
    scene.settings = settings;
    // Turns off the scene's own ad installer, because the binding below supplies
    // IAdServiceInstaller.
    scene.withAdInstaller = false;
    scene.extraBindings = [](engine::DiContainer& c) {
      c.Bind<RuzaduVaved::Framework::Ads::Installers::IAdServiceInstaller>().To<Installer>().AsSingle();
    };
    // A fill rate of 1.0 makes every simulated load succeed, so the availability checks do not
    // depend on chance.
    for (auto f : engine::MaxAdFormats::kAll) engine::MaxSdkSimulation::Settings().format(f).fillRate = 1.0;
  }
  ~AdsInTheStartup() override { A::AdService::ResetStaticState(); }
};

TEST_F(AdsInTheStartup, TheFacadeReachesTheMaxService) {
  Handler* handler = Boot();
  ASSERT_NE(handler, nullptr);
  ASSERT_TRUE(RunUntilInitialized(handler));
  ASSERT_NE(dynamic_cast<M::MaxSdkHandler*>(handler->AdsService()), nullptr);
  std::vector<std::string> events;
  ZorvikFramework::OnInterstitialShown.Subscribe([&] { events.push_back("interstitial shown"); });
  ZorvikFramework::OnInterstitialAvailabilityChanged.Subscribe(
      [&](bool v) { events.push_back(std::string("available ") + (v ? "1" : "0")); });
  // Leaves time for the first loads; both full-screen formats must be ready and the banner shown
  // before the interstitial is requested.
  ctx.Seconds(10.0f);
  EXPECT_EQ(StatusOf("ads_service_init"), 1);
  EXPECT_TRUE(ZorvikFramework::HasInterstitial());
  EXPECT_TRUE(ZorvikFramework::HasRewardedVideo());
  EXPECT_TRUE(A::AdService::bannerShown);

  // Starts empty, so a callback that was not called differs from one that answered false.
  std::optional<bool> shown;
  ZorvikFramework::ShowInterstitial("levelcompleted", [&](bool s) { shown = s; }, {}, true, {});
  ASSERT_FALSE(engine::MaxSdk::Calls().empty());
  EXPECT_EQ(engine::MaxSdk::Calls().back().name, "ShowInterstitial");
  EXPECT_EQ(engine::MaxSdk::Calls().back().args["placement"], "levelcompleted");
  ctx.Seconds(7.0f);
  EXPECT_EQ(shown, std::optional<bool>(true));
  // The first 1 is the initial load. After the show the used ad turns availability to 0, and the
  // next load brings it back to 1 within the 7 s.
  EXPECT_EQ(events,
            (std::vector<std::string>{"available 1", "interstitial shown", "available 0", "available 1"}));
  // The full-screen ad paused the analytics counters and resumed them.
  EXPECT_EQ(services.analytics.pauses, (std::vector<bool>{true, false}));
  EXPECT_LE(ZorvikFramework::GetSecondsSinceLastAd(), 7);
}

}  // namespace
}  // namespace duz::test::ads
