#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/CancellationSource.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/WallClock.h"
#include "engine/di/IDisposable.h"
#include "framework/services/IAdService.h"
#include "framework/settings/AdUnitDetails.h"
#include "services/ads/InterstitialAdDisplayConditions.h"

namespace RuzaduVaved::Framework::Settings {
class ZorvikFrameworkSettings;
}
namespace RuzaduVaved::Framework::Analytics {
class IZorvikAnalytics;
}
namespace RuzaduVaved::Framework::Rating {
class RatingService;
}

namespace RuzaduVaved::Framework::Ads {

class BannerAd;
class ZorvikInterstitialAd;
class RewardedVideoAd;
class ZorvikPortfolioAd;

using FrameworkSettings = ::RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;

// The one object through which the framework shows ads: it owns the four ad objects (each may be
// absent), paces interstitials, chains the callers' callbacks onto the ads' completion, tells the
// rating service whether a prompt may follow an interstitial request, and re-publishes the ad
// objects' state as its own events. A mediation adapter derives from it and starts its SDK.
//
// Every show request is answered exactly once: a refusal calls onComplete(false) at once, a show
// calls it when the ad object ends the show. An error of the rating service never stops a request.
class AdService : public IAdService, public engine::IDisposable {
 public:
  AdService(FrameworkSettings* settings, Analytics::IZorvikAnalytics* zorvikAnalytics,
            Rating::RatingService* ratingService, AdUnitDetails adUnitDetails, BannerAd* bannerAd,
            ZorvikInterstitialAd* interstitialAd, RewardedVideoAd* rewardedVideoAd, ZorvikPortfolioAd* portfolioAd);
  ~AdService() override;
  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;

  // ---- the adapter's part
  virtual std::string TAG() const = 0;
  virtual void OnInitialized() = 0;
  virtual bool ShouldShowConsent() = 0;
  // Loads the first ads once the SDK has started.
  virtual engine::Task<> GameReadyToStart() = 0;

  virtual void OnBannerLoad(float bannerHeight);
  virtual void OnBannerFail();
  // Sets the banner up once the SDK has started, shown when AutoShowBanner says so.
  virtual void InitializeBanner();
  void ShowBanner() override;
  void HideBanner() override;
  void StartAutoRefresh() override;
  void StopAutoRefresh() override;
  void ShowInterstitial(std::string placement, CompleteCallback onComplete, StartCallback onStart,
                        bool shouldCheckRating, Analytics::ExtraParams extras) override;
  void ShowMediationDebugger() override {}
  void ForceToShowInterstitial(CompleteCallback onComplete) override;
  void ShowRewarded(std::string placement, CompleteCallback onComplete, Analytics::ExtraParams extras) override;
  virtual bool IsBannerShowing() { return bannerShown; }
  bool HasInterstitial() override;
  bool HasRewardedVideo() override;
  int GetSecondsSinceLastAd() override;
  void OnApplicationPaused(bool) override {}
  void Dispose() override {}

  void ShowPortfolio(std::string placement, CompleteCallback onComplete, StartCallback onStart,
                     Analytics::ExtraParams extras);
  // The placement of the ad object that matches an SDK format name, or "null".
  std::string GetCurrentPlacementNameAndClear(std::string_view adFormat) const;
  // The extras of the last show of the rewarded or interstitial object of that format, or null.
  Analytics::ExtraParams GetExtraImpressionParams(std::string_view adFormat) const;
  void DestroyAds() override;
  void OnGameStarted() override {}
  void IncreaseInterstitialCounter() override;

  Analytics::IZorvikAnalytics* ZorvikAnalytics() const { return zorvikAnalytics; }
  Rating::RatingService* RatingService() const { return ratingService; }
  FrameworkSettings* Settings() const { return settings; }
  BannerAd* bannerAd() const { return banner; }
  ZorvikInterstitialAd* interstitialAd() const { return interstitial; }
  RewardedVideoAd* rewardedVideoAd() const { return rewarded; }
  ZorvikPortfolioAd* portfolioAd() const { return portfolio; }

  bool IsBannerLoaded = false;
  float BannerHeight = 0.0f;
  InterstitialAdDisplayConditions interstitialAdDisplayConditions;
  std::optional<engine::WallClock::TimePoint> lastAdShowTime;  // none: before the first ad
  bool isRunningInterstitialAd = false;

  // One copy for every service of the run.
  static inline AdUnitDetails adUnitDetails;
  static inline bool isSdkInitialized = false;
  static inline bool bannerShown = false;
  static inline bool bannerShouldShow = false;
  static void ResetStaticState();

  void DebugLog(std::string_view message) const;

 protected:
  // Asks the rating service whether a prompt may follow; false without one.
  virtual bool ReadyToShowRating(bool isPlayerHappy);
  // Ended when the service goes: the adapter's waits take it.
  engine::CancellationToken LifetimeToken() const { return lifetime.Token(); }

  engine::CompletionSource<> initCompletionSource;

 private:
  void TellRating(bool isPlayerHappy);

  FrameworkSettings* settings;
  Analytics::IZorvikAnalytics* zorvikAnalytics;
  Rating::RatingService* ratingService;
  BannerAd* banner;
  ZorvikInterstitialAd* interstitial;
  RewardedVideoAd* rewarded;
  ZorvikPortfolioAd* portfolio;
  engine::CancellationSource lifetime;
};

}  // namespace RuzaduVaved::Framework::Ads
