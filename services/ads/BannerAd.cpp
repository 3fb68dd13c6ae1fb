/*
 * Keeps a banner's state and events without calling any ad SDK here: Show and Hide set a flag and
 * log, leaving the real display to an adapter's override. SDK reports arrive through the
 * callbacks, and a load or a failure updates IsLoaded before its event is raised, so subscribers
 * already see the new state.
 */
#include "services/ads/BannerAd.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Invariant.h"
#include "framework/common/ZorvikLog.h"
#include "framework/services/IZorvikAnalytics.h"

namespace RuzaduVaved::Framework::Ads {

BannerAd::BannerAd(Analytics::IZorvikAnalytics* analytics, std::string adUnit, bool)
    : AdUnit(std::move(adUnit)), analytics(analytics) {}

void BannerAd::Show() {
  IsShowing = true;
  DebugLog("Show");
}

void BannerAd::Hide() {
  IsShowing = false;
  DebugLog("Hide");
}

void BannerAd::StopAutoRefresh() { DebugLog("Stop Auto Refresh"); }
void BannerAd::StartAutoRefresh() { DebugLog("Start Auto Refresh"); }

void BannerAd::Destroy() {
  IsShowing = false;
  IsLoaded = false;
  DebugLog("Destroy");
  // The call is virtual, so an adapter's own cleanup runs too. The base version drops the
  // subscribers, who must subscribe again to hear anything further.
  UnregisterEvents();
}

void BannerAd::RegisterEvents() { DebugLog("RegisterEvents"); }

void BannerAd::UnregisterEvents() {
  DebugLog("UnregisterEvents");
  OnAdShown.Clear();
  OnAdClicked.Clear();
  OnAdFailed.Clear();
}

void BannerAd::OnAdClickedCallback() {
  DebugLog("OnAdClickedCallback");
  OnAdClicked.Raise();
}

void BannerAd::OnAdFailedCallback(const std::string& error) {
  IsLoaded = false;
  DebugLog("OnAdFailedCallback, error: " + error);
  OnAdFailed.Raise();
}

void BannerAd::OnAdLoadedCallback(float height) {
  IsLoaded = true;
  DebugLog("OnAdLoadedCallback, height: " + engine::Invariant::ToString(height));
  // Raised at each load, whatever IsShowing says, so a refreshed banner reports its height again.
  OnAdShown.Raise(height);
  if (analytics) analytics->OnBannerRefresh();
}

void BannerAd::DebugLog(std::string_view message) const {
  Common::ZorvikLog::Log(TAG, engine::Format::Apply("BannerAd - Mediation: {0} - AdUnit: {1} - {2}", Mediation(),
                                                    AdUnit, std::string(message)));
}

}  // namespace RuzaduVaved::Framework::Ads
