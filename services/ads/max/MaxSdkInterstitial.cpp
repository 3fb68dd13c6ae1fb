/*
 * Loads and shows one MAX interstitial and turns the SDK's reports into base callbacks, events and
 * analytics reports. Fetch asks for a load; a loaded report stops the retry timer and, with
 * autoFetch on, a failed one restarts it, which leads to Fetch again. Show resets the shown flag
 * and starts a time-out, and the displayed report sets the flag, which tells the time-out to leave
 * the show alone.
 */
#include "services/ads/max/MaxSdkInterstitial.h"

#include <utility>

#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/sdk/max/MaxSdk.h"
#include "services/ads/max/MaxSdkReports.h"

namespace RuzaduVaved::Framework::Ads::MaxSdkMediation {

using engine::MaxSdk;

MaxSdkInterstitial::MaxSdkInterstitial(Analytics::IZorvikAnalytics* analytics, std::string adUnit, bool autoFetch,
                                       Common::ExpBackoff* backoff)
    : ZorvikInterstitialAd(analytics, std::move(adUnit), autoFetch), backoff(backoff) {
  LogCreation();
  MaxSdkInterstitial::RegisterEvents();
  // The this-> is needed because the constructor parameter backoff, a pointer, hides the member of
  // the same name.
  this->backoff.Init([this] { Fetch(); }, "Fetch");
}

// A waiting show time-out holds a raw pointer to this object, so its token is cancelled here while
// the members still exist.
MaxSdkInterstitial::~MaxSdkInterstitial() { lifetime.Cancel(); }

void MaxSdkInterstitial::Fetch() {
  ZorvikInterstitialAd::Fetch();
  MaxSdk::LoadInterstitial(AdUnit);
}

bool MaxSdkInterstitial::IsLoaded() { return MaxSdk::IsInterstitialReady(AdUnit); }

void MaxSdkInterstitial::Show(std::string placement, Analytics::ExtraParams extras) {
  shown = false;
  // Copied first because the base call takes placement by move, and the SDK needs the name
  // afterwards.
  std::string sdkPlacement = placement;
  ZorvikInterstitialAd::Show(std::move(placement), std::move(extras));
  if (MaxSdk::IsInterstitialReady(AdUnit)) {
    MaxSdk::ShowInterstitial(AdUnit, sdkPlacement);
  } else {
    // An ad that is not ready takes the same path as a failed load: with autoFetch on, the retry
    // timer restarts. shown stays false, so the time-out started below still covers this show.
    OnInterstitialFailedEvent(AdUnit, {engine::MaxErrorCode::FullscreenAdNotReady, "Ad not ready"});
  }
  engine::RunDetached(ShowTimeout(this, ++showCount, lifetime.Token()));
}

engine::Task<> MaxSdkInterstitial::ShowTimeout(MaxSdkInterstitial* self, std::uint64_t show,
                                               engine::CancellationToken alive) {
  co_await engine::Delay(kShowTimeoutSeconds, alive);
  // The number tells this show from a later one. If show 1 starts at 0 s and show 2 at 2 s, the
  // first timer wakes at 3 s, finds showCount at 2 and leaves; the second wakes at 5 s and decides
  // for show 2.
  if (self->showCount != show) co_return;
  self->DebugLog(std::string("Interstitial show timeout: ") + (self->shown ? "False" : "True"));
  if (self->shown) co_return;
  self->DebugLog("Interstitial forced to complete after timeout");
  self->Complete();
}

void MaxSdkInterstitial::RegisterEvents() {
  ZorvikInterstitialAd::RegisterEvents();
  auto& sdk = MaxSdk::Callbacks().Interstitial;
  using Info = const engine::MaxAdInfo&;
  using Error = const engine::MaxErrorInfo&;
  sdkEvents.emplace_back(sdk.OnAdLoadedEvent.Subscribe(
      [this](const std::string& unit, Info info) { OnInterstitialLoadedEvent(unit, info); }));
  sdkEvents.emplace_back(sdk.OnAdLoadFailedEvent.Subscribe(
      [this](const std::string& unit, Error error) { OnInterstitialFailedEvent(unit, error); }));
  sdkEvents.emplace_back(sdk.OnAdDisplayFailedEvent.Subscribe(
      [this](const std::string& unit, Error error, Info info) { InterstitialFailedToDisplayEvent(unit, error, info); }));
  sdkEvents.emplace_back(sdk.OnAdHiddenEvent.Subscribe(
      [this](const std::string& unit, Info info) { OnInterstitialDismissedEvent(unit, info); }));
  sdkEvents.emplace_back(sdk.OnAdClickedEvent.Subscribe(
      [this](const std::string& unit, Info info) { OnInterstitialClickedEvent(unit, info); }));
  sdkEvents.emplace_back(sdk.OnAdDisplayedEvent.Subscribe(
      [this](const std::string& unit, Info info) { OnInterstitialDisplayedEvent(unit, info); }));
}

void MaxSdkInterstitial::UnregisterEvents() {
  ZorvikInterstitialAd::UnregisterEvents();
  sdkEvents.clear();
}

void MaxSdkInterstitial::OnInterstitialLoadedEvent(const std::string&, const engine::MaxAdInfo&) {
  backoff.Stop();
  OnAdLoadedCallback();
}

void MaxSdkInterstitial::OnInterstitialFailedEvent(const std::string&, const engine::MaxErrorInfo&) {
  if (autoFetch) backoff.Restart();
  OnAdFailedCallback();
}

void MaxSdkInterstitial::InterstitialFailedToDisplayEvent(const std::string&, const engine::MaxErrorInfo&,
                                                          const engine::MaxAdInfo&) {
  OnAdExpiredCallback();
}

void MaxSdkInterstitial::OnInterstitialDisplayedEvent(const std::string&, const engine::MaxAdInfo&) {
  shown = true;
  OnShowCallback(Placement);
  // Paired with the false raised on dismissal; MaxSdkHandler forwards both to the service's own
  // event.
  OnInterstitialShown.Raise(true);
  MaxSdkReports::Guarded(analytics, "interstitial show", [this](Analytics::IZorvikAnalytics& hub) {
    hub.OnInterstitialShown(MaxSdkReports::Impression(Placement));
  });
}

void MaxSdkInterstitial::OnInterstitialClickedEvent(const std::string&, const engine::MaxAdInfo&) {
  OnAdClickedCallback();
  MaxSdkReports::Guarded(analytics, "interstitial click", [this](Analytics::IZorvikAnalytics& hub) {
    hub.OnInterstitialClicked(MaxSdkReports::Impression(Placement));
  });
}

void MaxSdkInterstitial::OnInterstitialDismissedEvent(const std::string&, const engine::MaxAdInfo&) {
  OnAdClosedCallback();
  OnInterstitialShown.Raise(false);
}

}  // namespace RuzaduVaved::Framework::Ads::MaxSdkMediation
