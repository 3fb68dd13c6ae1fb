/*
 * Decides whether an ad may be shown and hands the request to the matching ad object. A show
 * method either refuses and answers at once, or adds its callbacks to the ad's OnComplete and then
 * calls Show. Completed interstitials and rewarded videos are reported to the display conditions,
 * which gate later interstitials. The banner and SDK flags are static, so they outlast a single
 * service until ResetStaticState clears them. The impression methods go the other way and map an
 * SDK's format name back to an ad object.
 */
#include "services/ads/AdService.h"

#include <chrono>
#include <climits>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "framework/common/TextHelpers.h"
#include "framework/common/ZorvikLog.h"
#include "framework/rating/RatingService.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "services/ads/BannerAd.h"
#include "services/ads/RewardedVideoAd.h"
#include "services/ads/ZorvikInterstitialAd.h"
#include "services/ads/ZorvikPortfolioAd.h"

namespace RuzaduVaved::Framework::Ads {

namespace {
using Common::TextHelpers;

// A missing settings object counts as ads enabled.
bool AdsEnabled(const FrameworkSettings* settings) { return !settings || settings->IsAdsEnabled(); }
}  // namespace

AdService::AdService(FrameworkSettings* settings, Analytics::IZorvikAnalytics* zorvikAnalytics,
                     Rating::RatingService* ratingService, AdUnitDetails adUnitDetails, BannerAd* bannerAd,
                     ZorvikInterstitialAd* interstitialAd, RewardedVideoAd* rewardedVideoAd,
                     ZorvikPortfolioAd* portfolioAd)
    : interstitialAdDisplayConditions(settings),
      settings(settings),
      zorvikAnalytics(zorvikAnalytics),
      ratingService(ratingService),
      banner(bannerAd),
      interstitial(interstitialAd),
      rewarded(rewardedVideoAd),
      portfolio(portfolioAd) {
  // The parameter hides the static member of the same name, so the class name is needed to reach
  // it. Each new service replaces the copy that all of them share.
  AdService::adUnitDetails = std::move(adUnitDetails);
}

AdService::~AdService() { lifetime.Cancel(); }

void AdService::ResetStaticState() {
  adUnitDetails = {};
  isSdkInitialized = false;
  bannerShown = false;
  bannerShouldShow = false;
}

void AdService::DebugLog(std::string_view message) const { Common::ZorvikLog::Log(TAG(), message); }

bool AdService::ReadyToShowRating(bool isPlayerHappy) {
  return ratingService && ratingService->OnReadyToShowRating(isPlayerHappy);
}

void AdService::TellRating(bool isPlayerHappy) {
  // ShowInterstitial calls this before it has answered the caller or started the ad, so an
  // exception let out here would leave onComplete uncalled. The rating service's answer is not
  // used.
  try {
    ReadyToShowRating(isPlayerHappy);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[") + TAG() + "] The rating service failed and was left out: " + e.what());
  } catch (...) {
    engine::Log::Warning(std::string("[") + TAG() + "] The rating service failed and was left out");
  }
}

// ---------------------------------------------------------------- banner

void AdService::OnBannerLoad(float bannerHeight) {
  // Height and flag are stored before the event is raised, so a listener that reads them gets the
  // new values.
  BannerHeight = bannerHeight;
  IsBannerLoaded = true;
  OnBannerLoaded.Raise(bannerHeight);
}

void AdService::OnBannerFail() {
  // BannerHeight keeps its last value, so read it together with this flag.
  IsBannerLoaded = false;
  OnBannerFailed.Raise();
}

void AdService::InitializeBanner() {
  if (!AdsEnabled(settings)) {
    DebugLog("Ads are disabled in the settings: the banner is not displayed.");
    return;
  }
  if (!banner) {
    DebugLog("No registered banner ad unit.");
    return;
  }
  // The ad is set up before either branch uses it. ShowBanner still checks isSdkInitialized, so
  // with that flag unset the banner is only noted as wanted.
  banner->InitializeAd();
  if (!settings || settings->AutoShowBanner()) {
    ShowBanner();
  } else {
    // Goes straight to the ad object, because HideBanner passes the call on only when the SDK is
    // started and bannerShown is set.
    banner->Hide();
  }
}

void AdService::ShowBanner() {
  if (!AdsEnabled(settings)) {
    DebugLog("Ads are disabled in the settings: the banner is not displayed.");
    return;
  }
  if (!isSdkInitialized) {
    DebugLog("Banner will show after " + TAG() + "  init");
    // This only remembers the wish. Nothing in this class reads it back, so the code that sets
    // isSdkInitialized has to act on it.
    bannerShouldShow = true;
    return;
  }
  if (!banner) {
    DebugLog("No registered banner ad unit.");
  } else if (bannerShown) {
    DebugLog("Banner is already showing");
  } else {
    // Records that the banner was asked for, not that an ad has loaded; IsBannerLoaded tells that.
    bannerShown = true;
    DebugLog("Showing banner ...");
    banner->Show();
  }
}

void AdService::HideBanner() {
  if (!isSdkInitialized) {
    DebugLog("Banner will no longer show after " + TAG() + " init");
    bannerShouldShow = false;
    return;
  }
  if (!banner) {
    DebugLog("No registered banner ad unit.");
  } else if (!bannerShown) {
    DebugLog("Banner is not displayed");
  } else {
    bannerShown = false;
    DebugLog("Hiding banner ...");
    banner->Hide();
  }
}

void AdService::StartAutoRefresh() {
  if (banner) banner->StartAutoRefresh();
}

void AdService::StopAutoRefresh() {
  if (banner) banner->StopAutoRefresh();
}

// ---------------------------------------------------------------- full-screen ads

void AdService::ShowInterstitial(std::string placement, CompleteCallback onComplete, StartCallback onStart,
                                 bool shouldCheckRating, Analytics::ExtraParams extras) {
  // The first failing check gives the reason, and the order matters: the ad object is asked
  // whether it is loaded only after it is known to exist.
  const char* reason = nullptr;
  if (!AdsEnabled(settings)) {
    reason = "Ads are disabled in the settings, not showing an interstitial.";
  } else if (!interstitial) {
    reason = "No registered interstitial ad unit.";
  } else if (!interstitialAdDisplayConditions.AreConditionsMet()) {
    reason = "Interstitial ad display conditions are not met.";
  } else if (!interstitial->IsLoaded()) {
    reason = "Interstitial ad is not loaded yet.";
  }
  if (reason) {
    DebugLog(reason);
    // With no ad coming the rating service is told true, while the path that shows an ad tells it
    // false. A request refused during a running interstitial does not ask it at all.
    if (shouldCheckRating && !isRunningInterstitialAd) TellRating(true);
    if (onComplete) onComplete(false);
    return;
  }
  DebugLog("Displaying an interstitial ad ...");
  // Called only when the request can no longer be refused, so a refused caller gets onComplete
  // without a start.
  if (onStart) onStart();
  // The callbacks are added before Show, so an ad that ends at once still finds them: the pacing
  // update first, then the caller's, then the reset of the running flag.
  interstitial->OnComplete.Add([this](bool shown) { interstitialAdDisplayConditions.InterstitialDisplayed(shown); });
  interstitial->OnComplete.Add(std::move(onComplete));
  interstitial->OnComplete.Add([this](bool) { isRunningInterstitialAd = false; });
  if (shouldCheckRating) TellRating(false);
  // Set before Show, because an ad that ended inside Show would have its reset overwritten and the
  // flag would stay true.
  isRunningInterstitialAd = true;
  interstitial->Show(std::move(placement), std::move(extras));
  lastAdShowTime = engine::WallClock::UtcNow();
}

void AdService::ForceToShowInterstitial(CompleteCallback onComplete) {
  // A forced show skips the settings, the display conditions and the rating service and asks only
  // for a loaded ad. Its result is still reported to the conditions.
  if (!interstitial || !interstitial->IsLoaded()) {
    DebugLog(interstitial ? "Interstitial ad is not loaded yet." : "No registered interstitial ad unit.");
    if (onComplete) onComplete(false);
    return;
  }
  DebugLog("Displaying an interstitial ad ...");
  interstitial->OnComplete.Add([this](bool shown) { interstitialAdDisplayConditions.InterstitialDisplayed(shown); });
  interstitial->OnComplete.Add(std::move(onComplete));
  interstitial->Show("forced", Analytics::ExtraParams());
}

void AdService::ShowRewarded(std::string placement, CompleteCallback onComplete, Analytics::ExtraParams extras) {
  // AdsEnabled is not consulted, so a rewarded video can be shown even when the settings disable
  // ads.
  if (!rewarded || !rewarded->IsLoaded()) {
    DebugLog(rewarded ? "Rewarded video ad is not loaded yet." : "No registered rewarded video ad unit.");
    if (onComplete) onComplete(false);
    return;
  }
  DebugLog("Displaying a rewarded video ad ...");
  // The result of a rewarded video goes to the interstitial conditions as well, ahead of the
  // caller's callback.
  rewarded->OnComplete.Add(
      [this](bool completed) { interstitialAdDisplayConditions.RewardedVideoDisplayed(completed); });
  rewarded->OnComplete.Add(std::move(onComplete));
  rewarded->Show(std::move(placement), std::move(extras));
  lastAdShowTime = engine::WallClock::UtcNow();
}

void AdService::ShowPortfolio(std::string placement, CompleteCallback onComplete, StartCallback onStart,
                              Analytics::ExtraParams extras) {
  if (!portfolio || !portfolio->IsLoaded()) {
    DebugLog(portfolio ? "portfolio ad is not loaded yet." : "No registered portfolio ad unit.");
    if (onComplete) onComplete(false);
    return;
  }
  DebugLog("Displaying an portfolio ad ...");
  if (onStart) onStart();
  portfolio->OnComplete.Add(std::move(onComplete));
  portfolio->Show(std::move(placement), std::move(extras));
  // A portfolio ad counts for the time since the last ad but is not reported to the interstitial
  // conditions.
  lastAdShowTime = engine::WallClock::UtcNow();
}

bool AdService::HasInterstitial() { return interstitial && interstitial->IsLoaded(); }

bool AdService::HasRewardedVideo() { return rewarded && rewarded->IsLoaded(); }

int AdService::GetSecondsSinceLastAd() {
  // Before the first ad the longest possible time is returned, so a test such as "at least 60
  // seconds" passes.
  if (!lastAdShowTime) return INT_MAX;
  // Whole seconds, cut off rather than rounded: 59.9 gives 59. The wall clock can be set back, so
  // the result may be negative: a last ad at 100 and a clock now at 90 give -10. The limits below
  // keep the cast to int in range.
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(engine::WallClock::UtcNow() - *lastAdShowTime).count();
  if (seconds > INT_MAX) return INT_MAX;
  if (seconds < INT_MIN) return INT_MIN;
  return static_cast<int>(seconds);
}

// ---------------------------------------------------------------- impressions

std::string AdService::GetCurrentPlacementNameAndClear(std::string_view adFormat) const {
  // Lower case and substring tests allow for different spellings. "rewarded" is tested before
  // "inter", so "Rewarded_Interstitial" goes to the rewarded ad, "INTER" to the interstitial and
  // "LEADER" to the banner. The placement is only read, so a second call gives the same answer.
  std::string format = TextHelpers::ToLower(TextHelpers::Trim(adFormat));
  const std::string* placement = nullptr;
  if (TextHelpers::Contains(format, "rewarded")) {
    if (rewarded) placement = &rewarded->Placement;
  } else if (TextHelpers::Contains(format, "inter")) {
    if (interstitial) placement = &interstitial->Placement;
  } else if (TextHelpers::Contains(format, "banner") || TextHelpers::Contains(format, "leader")) {
    if (banner) placement = &banner->Placement;
  }
  // An unmatched format, an absent ad object and an empty placement all give the text "null",
  // never an empty string.
  return placement && !placement->empty() ? *placement : "null";
}

Analytics::ExtraParams AdService::GetExtraImpressionParams(std::string_view adFormat) const {
  // The tests keep the order used for the placement, so both methods pick the same ad for a
  // rewarded or interstitial format. Other formats, banners among them, get default extras.
  std::string format = TextHelpers::ToLower(adFormat);
  if (TextHelpers::Contains(format, "rewarded")) return rewarded ? rewarded->extras : Analytics::ExtraParams();
  if (TextHelpers::Contains(format, "inter")) return interstitial ? interstitial->extras : Analytics::ExtraParams();
  return Analytics::ExtraParams();
}

// ---------------------------------------------------------------- the rest

void AdService::DestroyAds() {
  if (banner) banner->Destroy();
  if (interstitial) interstitial->Destroy();
  if (rewarded) rewarded->Destroy();
}

void AdService::IncreaseInterstitialCounter() { ++interstitialAdDisplayConditions.gamesPlayedSinceLastInterstitial; }

}  // namespace RuzaduVaved::Framework::Ads
