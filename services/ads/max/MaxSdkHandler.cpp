/*
 * Starts the MAX SDK and, once it reports its start, wires the ad objects' events into the
 * service's own and launches the first loads. Init returns a task that OnInitialized completes as
 * its last step, after the forwards and revenue subscriptions are in place. From then on, revenue
 * reports of the interstitial, rewarded, banner and MRec formats run through OnAdRevenuePaidEvent,
 * which reports to the analytics hub, writes a debug line and then logs the Firebase event.
 */
#include "services/ads/max/MaxSdkHandler.h"

#include <exception>
#include <stdexcept>

#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/sdk/firebase/FirebaseAnalytics.h"
#include "engine/sdk/max/MaxSdk.h"
#include "framework/services/IZorvikAnalytics.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "services/ads/BannerAd.h"
#include "services/ads/RewardedVideoAd.h"
#include "services/ads/ZorvikInterstitialAd.h"

namespace RuzaduVaved::Framework::Ads::MaxSdkMediation {

using engine::MaxSdk;

namespace {
// Both a missing value and an empty string count as no unit.
bool HasUnit(const ZorvikPlatformSpecificString& unit) { return unit.Value() && !unit.Value()->empty(); }

// The lambda keeps a reference to the target event, so the target must outlive the subscription.
// Here the targets are inherited events of the service, and the tokens sit in subscriptions, a
// member that is destroyed before the base class part.
template <class... Args>
engine::EventToken Forward(engine::Event<Args...>& from, engine::Event<Args...>& to) {
  return from.Subscribe([&to](Args... args) { to.Raise(args...); });
}
}  // namespace

MaxSdkHandler::~MaxSdkHandler() = default;

engine::Task<> MaxSdkHandler::Init(engine::Transform*) {
  // The completion source and the subscription come before InitializeSdk, so a start reported
  // during that call still finds them ready.
  initCompletionSource = engine::CompletionSource<>();
  sdkInitialized = MaxSdk::Callbacks().OnSdkInitializedEvent.Subscribe(
      [this](const engine::MaxSdkConfiguration& configuration) { OnSdkInitialized(configuration); });
  const auto* settings = Settings();
  MaxSdk::SetSdkKey(settings && settings->MaxSdkKey() ? *settings->MaxSdkKey() : std::string());
  MaxSdk::SetDoNotSell(true);
  MaxSdk::InitializeSdk();
  return initCompletionSource.Task();
}

void MaxSdkHandler::OnSdkInitialized(const engine::MaxSdkConfiguration& configuration) {
  isConsentAvailable = configuration.consentDialogState == engine::MaxSdkConfiguration::ConsentDialogState::Applies;
  OnInitialized();
}

void MaxSdkHandler::OnInitialized() {
  // Ends the start subscription, so a second start report cannot run this method again and add the
  // forwards and revenue handlers twice.
  sdkInitialized.Reset();
  isSdkInitialized = true;

  if (auto* interstitial = interstitialAd()) {
    subscriptions.emplace_back(Forward(interstitial->OnInterstitialShown, OnInterstitialShown));
  }
  if (auto* rewarded = rewardedVideoAd()) {
    subscriptions.emplace_back(Forward(rewarded->OnRewardedShown, OnRewardedShown));
    subscriptions.emplace_back(Forward(rewarded->OnAvailabilityChanged, OnRewardedAvailabilityChanged));
  }
  if (auto* banner = bannerAd(); banner && HasUnit(adUnitDetails.BannerAdUnit)) {
    subscriptions.emplace_back(Forward(banner->OnAdShown, OnBannerLoaded));
    subscriptions.emplace_back(Forward(banner->OnAdFailed, OnBannerFailed));
  }
  if (auto* interstitial = interstitialAd(); interstitial && HasUnit(adUnitDetails.InterstitialAdUnit)) {
    subscriptions.emplace_back(Forward(interstitial->OnAvailabilityChanged, OnInterstitialAvailabilityChanged));
  }

  auto& sdk = MaxSdk::Callbacks();
  for (engine::MaxAdCallbacks* format : {&sdk.Interstitial, &sdk.Rewarded, &sdk.Banner, &sdk.MRec}) {
    subscriptions.emplace_back(format->OnAdRevenuePaidEvent.Subscribe(
        [this](const std::string& unit, const engine::MaxAdInfo& info) { OnAdRevenuePaidEvent(unit, info); }));
  }

  // Runs detached, so Init's task does not wait for the banner and rewarded delays.
  engine::RunDetached(GameReadyToStart());
  initCompletionSource.SetResult();
}

void MaxSdkHandler::SetConsent(bool consent) { MaxSdk::SetHasUserConsent(consent); }

// With all three units set, the interstitial is fetched at 0 s, the banner is created at about
// 0.25 s and the rewarded video is fetched at about 1.25 s; without a banner unit the rewarded
// fetch moves up to about 1 s.
engine::Task<> MaxSdkHandler::GameReadyToStart() {
  engine::CancellationToken alive = LifetimeToken();
  if (HasUnit(adUnitDetails.InterstitialAdUnit) && interstitialAd()) interstitialAd()->AutoFetch();
  if (HasUnit(adUnitDetails.BannerAdUnit) && bannerAd()) {
    co_await engine::Delay(kBannerDelay, alive);
    InitializeBanner();
  }
  if (HasUnit(adUnitDetails.RewardedVideoAdUnit) && rewardedVideoAd()) {
    co_await engine::Delay(kRewardedDelay, alive);
    rewardedVideoAd()->AutoFetch();
  }
}

void MaxSdkHandler::ShowMediationDebugger() { MaxSdk::ShowMediationDebugger(); }

void MaxSdkHandler::OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::MaxAdInfo& adInfo) {
  std::string placementName = GetCurrentPlacementNameAndClear(adInfo.adFormat);
  Analytics::ExtraParams extras = GetExtraImpressionParams(adInfo.adFormat);
  if (auto* analytics = ZorvikAnalytics()) {
    // An error from the hub is caught here so that the debug line and the Firebase event still
    // follow.
    try {
      analytics->OnMaxImpressionTracked(adInfo.revenue, adInfo.networkName, adUnitId, adInfo.adFormat,
                                        adInfo.placement, placementName, extras);
    } catch (const std::exception& e) {
      engine::Log::Warning("[" + TAG() + "] The impression report failed: " + e.what());
    }
  }
  DebugLog("Revenue Placement : " + placementName + " ---- Result: " + adInfo.ToJson().dump());
  TryTrackTRoasEvent(adUnitId, &adInfo);
}

void MaxSdkHandler::TryTrackTRoasEvent(const std::string& adUnitId, const engine::MaxAdInfo* adInfo) {
  if (!adInfo) {
    DebugLog("TRoas event impression data is null!");
    return;
  }
  try {
    engine::FirebaseAnalytics::LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                          {"ad_source", adInfo->networkName},
                                                          {"ad_unit_name", adUnitId},
                                                          {"ad_format", adInfo->adFormat},
                                                          {"value", adInfo->revenue},
                                                          {"currency", "USD"}});
  } catch (const std::exception& e) {
    // A Firebase error goes to the hub's crash tracking and is not thrown into the SDK callback;
    // without a hub it is dropped.
    if (auto* analytics = ZorvikAnalytics()) {
      analytics->TrackCrash(std::runtime_error(std::string("TRoas event exception: ") + e.what()));
    }
  }
}

}  // namespace RuzaduVaved::Framework::Ads::MaxSdkMediation
