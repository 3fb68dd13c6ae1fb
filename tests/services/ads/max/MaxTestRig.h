/*
 * Builds the ad objects and their handler over the simulated MAX SDK, with time that moves only
 * when a test steps it. A test constructs the rig, calls Start to run the handler's Init, advances
 * the clock with Step and then reads from the SDK's recorded calls when each one happened. The
 * static ad service state is reset on construction and on destruction, so one rig does not pass it
 * on to the next.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Run.h"
#include "engine/sdk/firebase/FirebaseApp.h"
#include "engine/sdk/max/MaxSdk.h"
#include "engine/sdk/max/MaxSdkSimulation.h"
#include "framework/common/ExpBackoff.h"
#include "services/ads/max/MaxSdkBanner.h"
#include "services/ads/max/MaxSdkHandler.h"
#include "services/ads/max/MaxSdkInterstitial.h"
#include "services/ads/max/MaxSdkPortfolio.h"
#include "services/ads/max/MaxSdkRewarded.h"
#include "tests/services/ads/AdTestSupport.h"
#include "tests/support/services/FakeZorvikAnalytics.h"

namespace duz::test::ads {

namespace M = RuzaduVaved::Framework::Ads::MaxSdkMediation;
using engine::MaxAdFormat;
using engine::MaxSdk;
using engine::MaxSdkSimulation;

inline const std::string kBannerUnit = "banner-unit";
inline const std::string kInterUnit = "inter-unit";
inline const std::string kRewardedUnit = "rewarded-unit";

// The MAX ad objects and handler over the SDK stand-in, on a test clock, every load filling.
class MaxTestRig {
 public:
  // With false, the handler gets no banner unit, although the banner object itself is still built
  // with kBannerUnit.
  explicit MaxTestRig(bool withBannerUnit = true) {
    A::AdService::ResetStaticState();
    MaxSdkSimulation::SetSeed(1);
    for (MaxAdFormat f : engine::MaxAdFormats::kAll) MaxSdkSimulation::Settings().format(f).fillRate = 1.0;
    std::vector<std::string> problems;
    settings.ReadJson(R"({"maxSdkKey": "test-sdk-key"})", problems);
    A::AdUnitDetails units;
    auto unit = [](const std::string& id) { return RuzaduVaved::Framework::ZorvikPlatformSpecificString(id, id); };
    if (withBannerUnit) units.BannerAdUnit = unit(kBannerUnit);
    units.InterstitialAdUnit = unit(kInterUnit);
    units.RewardedVideoAdUnit = unit(kRewardedUnit);
    // Made in the body because it needs the parsed settings and the filled units. It is handed raw
    // pointers to members, so the rig has to outlive it.
    handler = std::make_unique<M::MaxSdkHandler>(&settings, &hub, nullptr, units, &banner, &interstitial, &rewarded,
                                                 &portfolio);
  }
  ~MaxTestRig() { A::AdService::ResetStaticState(); }

  static engine::Task<> InitAndMark(M::MaxSdkHandler* handler, bool* done) {
    co_await handler->Init(nullptr);
    *done = true;
  }
  // Starts the SDK and steps until Init has completed.
  void Start() {
    // The limit is on the clock's own value, not on time since this call: a Start made after
    // second 10 steps no frames. If Init hangs, the loop still ends and initDone stays false.
    engine::RunDetached(InitAndMark(handler.get(), &initDone));
    while (!initDone && ctx.engine().time().unscaledTime < 10.0) ctx.Frame();
  }
  // Steps `seconds` of the test clock.
  void Step(float seconds) { ctx.Seconds(seconds); }
  double Now() const { return const_cast<GameTestContext&>(ctx).engine().time().unscaledTime; }

  // The times of the SDK calls of that name.
  static std::vector<double> CallTimes(const std::string& name) {
    std::vector<double> times;
    for (const auto& call : MaxSdk::Calls()) {
      if (call.name == name) times.push_back(call.time);
    }
    return times;
  }
  static int CallCount(const std::string& name) { return static_cast<int>(CallTimes(name).size()); }

  // Declaration order matters: ctx is built first and destroyed last, and handler goes before the
  // ad objects it was given pointers to.
  GameTestContext ctx;
  ZorvikLines log;
  Recorder rec;
  FakeZorvikAnalytics hub{&rec};
  Settings settings;
  RuzaduVaved::Framework::Common::ExpBackoff interstitialBackoff;
  RuzaduVaved::Framework::Common::ExpBackoff rewardedBackoff;
  M::MaxSdkBanner banner{&hub, kBannerUnit, true};
  M::MaxSdkInterstitial interstitial{&hub, kInterUnit, true, &interstitialBackoff};
  M::MaxSdkRewarded rewarded{&hub, kRewardedUnit, kRewardedUnit, true, &rewardedBackoff};
  M::MaxSdkPortfolio portfolio{&hub, "", true};
  std::unique_ptr<M::MaxSdkHandler> handler;
  bool initDone = false;
};

}  // namespace duz::test::ads
