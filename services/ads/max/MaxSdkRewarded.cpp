/*
 * Loads and shows one MAX rewarded video and hands the SDK's reports to base callbacks, events and
 * analytics reports. The constructor subscribes, Fetch requests a load, and Show passes the
 * request to the base and then to the SDK. The reward and the closing of the ad arrive as separate
 * reports, each with its own handler. Retries are not scheduled here: the backoff goes to the base
 * constructor.
 */
#include "services/ads/max/MaxSdkRewarded.h"

#include <utility>

#include "engine/sdk/max/MaxSdk.h"
#include "services/ads/max/MaxSdkReports.h"

namespace RuzaduVaved::Framework::Ads::MaxSdkMediation {

using engine::MaxSdk;

MaxSdkRewarded::MaxSdkRewarded(Analytics::IZorvikAnalytics* analytics, std::string mediation, std::string adUnit,
                               bool autoFetch, Common::ExpBackoff* backoff)
    : RewardedVideoAd(analytics, std::move(mediation), std::move(adUnit), autoFetch, backoff) {
  MaxSdkRewarded::RegisterEvents();
}

bool MaxSdkRewarded::IsLoaded() { return MaxSdk::IsRewardedAdReady(adUnit); }

void MaxSdkRewarded::Fetch() {
  RewardedVideoAd::Fetch();
  MaxSdk::LoadRewardedAd(adUnit);
}

void MaxSdkRewarded::Show(std::string placement, Analytics::ExtraParams extras) {
  // Returning here keeps a refused request from reaching the base Show or the SDK.
  if (!isLoaded()) {
    DebugLog("Show refused: no loaded ad to show");
    Complete(false);
    return;
  }
  // placement is moved into the base call, so the SDK's copy must be made before it.
  std::string sdkPlacement = placement;
  RewardedVideoAd::Show(std::move(placement), std::move(extras));
  MaxSdk::ShowRewardedAd(adUnit, sdkPlacement);
}

// Adds one subscription per SDK event to sdkEvents. Calling it twice without UnregisterEvents in
// between would add a second set, and each report would then be handled twice.
void MaxSdkRewarded::RegisterEvents() {
  RewardedVideoAd::RegisterEvents();
  auto& sdk = MaxSdk::Callbacks().Rewarded;
  using Info = const engine::MaxAdInfo&;
  using Error = const engine::MaxErrorInfo&;
  sdkEvents.emplace_back(sdk.OnAdLoadedEvent.Subscribe(
      [this](const std::string& unit, Info info) { OnRewardedAdLoadedEvent(unit, info); }));
  sdkEvents.emplace_back(sdk.OnAdLoadFailedEvent.Subscribe(
      [this](const std::string& unit, Error error) { OnRewardedAdFailedEvent(unit, error); }));
  sdkEvents.emplace_back(sdk.OnAdDisplayFailedEvent.Subscribe(
      [this](const std::string& unit, Error error, Info info) { OnRewardedAdFailedToDisplayEvent(unit, error, info); }));
  sdkEvents.emplace_back(sdk.OnAdDisplayedEvent.Subscribe(
      [this](const std::string& unit, Info info) { OnRewardedAdDisplayedEvent(unit, info); }));
  sdkEvents.emplace_back(sdk.OnAdHiddenEvent.Subscribe(
      [this](const std::string& unit, Info info) { OnRewardedAdDismissedEvent(unit, info); }));
  sdkEvents.emplace_back(sdk.OnAdReceivedRewardEvent.Subscribe(
      [this](const std::string& unit, const engine::MaxReward& reward, Info info) {
        OnRewardedAdReceivedRewardEvent(unit, reward, info);
      }));
  sdkEvents.emplace_back(sdk.OnAdClickedEvent.Subscribe(
      [this](const std::string& unit, Info info) { OnRewardedAdClickedEvent(unit, info); }));
}

void MaxSdkRewarded::UnregisterEvents() {
  RewardedVideoAd::UnregisterEvents();
  // Dropping the scoped subscriptions ends the SDK callbacks into this object.
  sdkEvents.clear();
}

void MaxSdkRewarded::OnRewardedAdLoadedEvent(const std::string&, const engine::MaxAdInfo&) { OnAdLoadedCallback(); }

void MaxSdkRewarded::OnRewardedAdFailedEvent(const std::string&, const engine::MaxErrorInfo& error) {
  // A load failure gets this prefix in its text; a display failure passes the bare error text, and
  // to a different callback.
  OnAdFailedCallback("MaxSdk.RewardedVideo is failed. ErrorCode: " + error.ToString());
}

void MaxSdkRewarded::OnRewardedAdFailedToDisplayEvent(const std::string&, const engine::MaxErrorInfo& error,
                                                      const engine::MaxAdInfo&) {
  OnAdFailedToPlayCallback(error.ToString());
}

void MaxSdkRewarded::OnRewardedAdDisplayedEvent(const std::string&, const engine::MaxAdInfo&) {
  OnShowCallback();
  // MaxSdkHandler forwards this event, so its listeners get true on display and false on
  // dismissal.
  OnRewardedShown.Raise(true);
  MaxSdkReports::Guarded(analytics, "rewarded show", [this](Analytics::IZorvikAnalytics& hub) {
    hub.OnRewardedShown(MaxSdkReports::Impression(Placement));
  });
}

void MaxSdkRewarded::OnRewardedAdDismissedEvent(const std::string&, const engine::MaxAdInfo&) {
  OnAdClosedCallback();
  OnRewardedShown.Raise(false);
}

void MaxSdkRewarded::OnRewardedAdReceivedRewardEvent(const std::string&, const engine::MaxReward&,
                                                     const engine::MaxAdInfo&) {
  // The reward's details are not passed on; the base only learns that a reward was earned.
  OnAdReceivedRewardCallback();
}

void MaxSdkRewarded::OnRewardedAdClickedEvent(const std::string&, const engine::MaxAdInfo&) {
  MaxSdkReports::Guarded(analytics, "rewarded click", [this](Analytics::IZorvikAnalytics& hub) {
    hub.OnRewardedClicked(MaxSdkReports::Impression(Placement));
  });
}

}  // namespace RuzaduVaved::Framework::Ads::MaxSdkMediation
