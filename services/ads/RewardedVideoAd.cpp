/*
 * Follows a rewarded video from request to payout. Show clears the reward flag, the reward
 * callback sets it, and the close callback passes it to Complete, which tells the waiting callers,
 * reports a paid view and requests the next ad. Load failures take another path, through the retry
 * timer, which calls Fetch again.
 */
#include "services/ads/RewardedVideoAd.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Invariant.h"
#include "engine/core/Time.h"
#include "framework/common/TextHelpers.h"
#include "framework/common/ZorvikLog.h"
#include "framework/services/IZorvikAnalytics.h"

namespace RuzaduVaved::Framework::Ads {

RewardedVideoAd::RewardedVideoAd(Analytics::IZorvikAnalytics* analytics, std::string mediation, std::string adUnit,
                                 bool autofetch, Common::ExpBackoff* backoff)
    : adUnit(std::move(adUnit)),
      mediation(std::move(mediation)),
      autofetch(autofetch),
      analytics(analytics),
      backoff(backoff) {
  // The parameter of the same name has been moved from by now, so the member must be read through
  // this.
  DebugLog("Creating an rewarded video for ad unit " + this->adUnit);
  // The retry action holds a bare this, so the timer must not fire after the object is gone. Fetch
  // is virtual, and a later retry reaches the adapter's override.
  this->backoff.Init([this] { Fetch(); }, "Fetch");
}

void RewardedVideoAd::SetLoaded(bool value) {
  if (isLoaded_ == value) return;
  isLoaded_ = value;
  OnAvailabilityChanged.Raise(value);
}

void RewardedVideoAd::Fetch() {
  DebugLog("Fetch");
  SetLoaded(false);
  // Start of the load time measured in OnAdLoadedCallback: a request at 12.0 answered at 14.5
  // gives 2.5 seconds.
  requestedTime = engine::Time::time();
}

void RewardedVideoAd::AutoFetch() {
  if (autofetch) {
    Fetch();
  } else {
    DebugLog("AUTOFETCH IS DISABLED. IF THIS IS FOR TEST PURPOSES, IGNORE THIS MESSAGE");
  }
}

void RewardedVideoAd::Show(std::string placement, Analytics::ExtraParams extras) {
  Placement = Common::TextHelpers::ToLower(placement + "_rewarded");
  this->extras = std::move(extras);
  // The ad counts as used from the moment it is shown, unlike FullscreenAd, which clears the flag
  // at completion.
  SetLoaded(false);
  // Without this reset, a reward from the previous show would pay for this one.
  hasReceivedReward = false;
}

void RewardedVideoAd::Complete(bool complete) {
  OnComplete.Run(complete);
  hasReceivedReward = complete;
  // Only a paid view is reported, under the placement that the last Show stored.
  if (complete && analytics) analytics->OnRewardedComplete(Placement);
  AutoFetch();
}

void RewardedVideoAd::Destroy() {
  DebugLog("Destroy");
  UnregisterEvents();
}

void RewardedVideoAd::RegisterEvents() { DebugLog("RegisterEvents"); }

void RewardedVideoAd::UnregisterEvents() {
  DebugLog("UnregisterEvents");
  OnComplete.Clear();
  OnAdFailed.Clear();
  OnAvailabilityChanged.Clear();
}

void RewardedVideoAd::OnAdLoadedCallback() {
  adLoadedTime = engine::Time::time() - requestedTime;
  DebugLog("OnAdLoadedCallback Load Time: " + engine::Invariant::ToString(adLoadedTime));
  SetLoaded(true);
  // A retry still pending would call Fetch and mark the fresh ad as not loaded.
  backoff.Stop();
}

void RewardedVideoAd::OnAdFailedCallback(const std::string& error) {
  DebugLog("OnAdFailedCallback, error: " + error);
  if (autofetch) backoff.Restart();
  OnAdFailed.Raise();
}

void RewardedVideoAd::OnAdFailedToPlayCallback(const std::string& error) {
  DebugLog("OnAdFailedToPlayCallback, error: " + error);
  // The result is false whatever the reward flag holds, and completing still leads to the next
  // automatic fetch.
  Complete(false);
}

void RewardedVideoAd::OnAdExpiredCallback() {
  DebugLog("OnAdExpiredCallback");
  AutoFetch();
}

void RewardedVideoAd::OnAdClosedCallback() {
  DebugLog("OnAdClosedCallback");
  Complete(hasReceivedReward);
}

void RewardedVideoAd::OnAdReceivedRewardCallback() {
  DebugLog("OnAdReceivedRewardCallback");
  // Nothing is paid yet: the flag waits for the close callback, so the SDK's reward report has to
  // come before its close report.
  hasReceivedReward = true;
}

void RewardedVideoAd::OnShowCallback() {
  if (analytics) analytics->OnRewardedShown(Placement, Analytics::ExtraParams());
}

void RewardedVideoAd::DebugLog(std::string_view message) const {
  Common::ZorvikLog::Log(TAG, engine::Format::Apply("RewardedVideoAd - Mediation: {0} - AdUnit: {1} - {2}", mediation,
                                                    adUnit, std::string(message)));
}

}  // namespace RuzaduVaved::Framework::Ads
