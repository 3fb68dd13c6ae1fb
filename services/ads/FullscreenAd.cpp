/*
 * Runs the cycle of a full-screen ad: Fetch marks it not loaded, the loaded callback marks it
 * available, Show records the placement, and the closed callback ends it through Complete, which
 * may start the next Fetch. The real SDK calls belong to an adapter's overrides of Fetch and Show.
 */
#include "services/ads/FullscreenAd.h"

#include <utility>

#include "engine/core/Format.h"
#include "framework/common/TextHelpers.h"
#include "framework/common/ZorvikLog.h"

namespace RuzaduVaved::Framework::Ads {

FullscreenAd::FullscreenAd(Kind kind, Analytics::IZorvikAnalytics* analytics, std::string adUnit, bool autoFetch)
    : AdUnit(std::move(adUnit)), autoFetch(autoFetch), analytics(analytics), kind_(std::move(kind)) {}

// DebugLog calls the pure virtual Mediation, so this cannot run from the base constructor, where
// the adapter does not exist yet.
void FullscreenAd::LogCreation() const { DebugLog(kind_.created + AdUnit); }

void FullscreenAd::SetLoaded(bool value) {
  // Setting the same value again raises nothing, so subscribers hear real changes only.
  if (isLoaded_ == value) return;
  isLoaded_ = value;
  OnAvailabilityChanged.Raise(value);
}

void FullscreenAd::Fetch() {
  DebugLog("Fetch");
  SetLoaded(false);
}

void FullscreenAd::AutoFetch() {
  if (autoFetch) {
    Fetch();
  } else {
    DebugLog("AUTOFETCH IS DISABLED. IF THIS IS FOR TEST PURPOSES, IGNORE THIS MESSAGE");
  }
}

void FullscreenAd::Show(std::string placement, Analytics::ExtraParams extras) {
  // With the suffix "_interstitial", the placement "LevelEnd" is kept as "levelend_interstitial".
  Placement = Common::TextHelpers::ToLower(placement + kind_.suffix);
  this->extras = std::move(extras);
  DebugLog("Show");
}

void FullscreenAd::Complete() {
  // The flag drops before the completion list runs, so its callbacks no longer see the ended ad as
  // loaded. Fetching comes last, once they have finished.
  SetLoaded(false);
  OnComplete.Run(true);
  AutoFetch();
}

void FullscreenAd::Destroy() {
  DebugLog("Destroy");
  UnregisterEvents();
}

void FullscreenAd::RegisterEvents() { DebugLog("RegisterEvents"); }

void FullscreenAd::UnregisterEvents() {
  DebugLog("UnregisterEvents");
  OnComplete.Clear();
  OnAdClicked.Clear();
  OnAvailabilityChanged.Clear();
  OnAdFailed.Clear();
}

void FullscreenAd::OnAdLoadedCallback() {
  DebugLog("OnAdLoadedCallback");
  SetLoaded(true);
}

void FullscreenAd::OnAdClickedCallback() {
  DebugLog("OnAdClickedCallback");
  OnAdClicked.Raise();
}

void FullscreenAd::OnAdClosedCallback() {
  DebugLog("OnAdClosedCallback");
  Complete();
}

void FullscreenAd::OnAdExpiredCallback() {
  DebugLog("OnAdExpiredCallback");
  AutoFetch();
}

void FullscreenAd::OnAdFailedCallback() {
  DebugLog("OnAdFailedCallback");
  OnAdFailed.Raise();
}

void FullscreenAd::OnShowCallback(const std::string& placement) { ReportShow(placement); }

void FullscreenAd::DebugLog(std::string_view message) const {
  Common::ZorvikLog::Log(kind_.tag, engine::Format::Apply("{0} - Mediation: {1} - AdUnit: {2} - {3}", kind_.tag,
                                                          Mediation(), AdUnit, std::string(message)));
}

}  // namespace RuzaduVaved::Framework::Ads
