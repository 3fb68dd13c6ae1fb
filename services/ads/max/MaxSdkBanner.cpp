/*
 * Drives one MAX banner: creates it, shows and hides it, and turns the SDK's load, failure and
 * click reports into base class callbacks and analytics reports. The constructor subscribes to the
 * SDK, and InitializeAd asks it for the banner. Show and OnBannerLoaded can come in either order,
 * so each checks the other's flag before turning the background white; a hide or a failed load
 * turns it clear again.
 */
#include "services/ads/max/MaxSdkBanner.h"

#include <utility>

#include "engine/sdk/max/MaxSdk.h"
#include "framework/services/IZorvikAnalytics.h"
#include "services/ads/max/MaxSdkReports.h"

namespace RuzaduVaved::Framework::Ads::MaxSdkMediation {

using engine::MaxSdk;

MaxSdkBanner::MaxSdkBanner(Analytics::IZorvikAnalytics* analytics, std::string adUnit, bool autoShow)
    : BannerAd(analytics, std::move(adUnit), autoShow) {
  // The qualified name says what happens anyway: virtual calls in a constructor stop at this
  // class. The base constructor could not have reached this override.
  MaxSdkBanner::RegisterEvents();
}

void MaxSdkBanner::InitializeAd() { MaxSdk::CreateBanner(AdUnit, engine::MaxBannerPosition::BottomCenter); }

void MaxSdkBanner::Show() {
  if (IsShowing) return;
  BannerAd::Show();
  MaxSdk::ShowBanner(AdUnit);
  if (IsLoaded) MaxSdk::SetBannerBackgroundColor(AdUnit, engine::Color::white());
}

void MaxSdkBanner::Hide() {
  MaxSdk::SetBannerBackgroundColor(AdUnit, engine::Color::clear());
  // IsShowing is read before the base Hide runs, so the SDK hide is sent only for a banner that
  // was up; the background is cleared either way.
  if (IsShowing) MaxSdk::HideBanner(AdUnit);
  BannerAd::Hide();
}

void MaxSdkBanner::Destroy() {
  if (IsShowing) Hide();
  BannerAd::Destroy();
  MaxSdk::DestroyBanner(AdUnit);
}

void MaxSdkBanner::StopAutoRefresh() {
  BannerAd::StopAutoRefresh();
  MaxSdk::StopBannerAutoRefresh(AdUnit);
}

void MaxSdkBanner::StartAutoRefresh() {
  BannerAd::StartAutoRefresh();
  MaxSdk::StartBannerAutoRefresh(AdUnit);
}

void MaxSdkBanner::RegisterEvents() {
  BannerAd::RegisterEvents();
  auto& sdk = MaxSdk::Callbacks().Banner;
  sdkEvents.emplace_back(sdk.OnAdLoadedEvent.Subscribe(
      [this](const std::string& unit, const engine::MaxAdInfo& info) { OnBannerLoaded(unit, info); }));
  sdkEvents.emplace_back(sdk.OnAdLoadFailedEvent.Subscribe(
      [this](const std::string& unit, const engine::MaxErrorInfo& error) { OnBannerLoadFailed(unit, error); }));
  sdkEvents.emplace_back(sdk.OnAdClickedEvent.Subscribe(
      [this](const std::string& unit, const engine::MaxAdInfo& info) { OnBannerAdClicked(unit, info); }));
}

void MaxSdkBanner::UnregisterEvents() {
  BannerAd::UnregisterEvents();
  sdkEvents.clear();
}

void MaxSdkBanner::OnBannerLoaded(const std::string&, const engine::MaxAdInfo&) {
  // The SDK gives the height in density-independent units, and the callback gets it multiplied by
  // the screen density: 50 at a density of 3 becomes 150.
  float height = MaxSdk::GetAdaptiveBannerHeight(-1.0f) * MaxSdk::GetScreenDensity();
  OnAdLoadedCallback(height);
  if (IsShowing) {
    MaxSdk::SetBannerBackgroundColor(AdUnit, engine::Color::white());
    MaxSdkReports::Guarded(analytics, "banner show", [this](Analytics::IZorvikAnalytics& hub) {
      hub.OnBannerShow(MaxSdkReports::Impression(Placement));
    });
  }
}

void MaxSdkBanner::OnBannerLoadFailed(const std::string&, const engine::MaxErrorInfo& error) {
  MaxSdk::SetBannerBackgroundColor(AdUnit, engine::Color::clear());
  OnAdFailedCallback(error.ToString());
}

void MaxSdkBanner::OnBannerAdClicked(const std::string&, const engine::MaxAdInfo&) {
  OnAdClickedCallback();
  MaxSdkReports::Guarded(analytics, "banner click", [this](Analytics::IZorvikAnalytics& hub) {
    hub.OnBannerClick(MaxSdkReports::Impression(Placement));
  });
}

}  // namespace RuzaduVaved::Framework::Ads::MaxSdkMediation
