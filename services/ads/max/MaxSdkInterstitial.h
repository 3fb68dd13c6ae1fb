#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/sdk/max/MaxAdInfo.h"
#include "engine/sdk/max/MaxErrorInfo.h"
#include "services/ads/AdRetry.h"
#include "services/ads/ZorvikInterstitialAd.h"

namespace RuzaduVaved::Framework::Ads::MaxSdkMediation {

// The MAX interstitial. Every Show ends in its completion: at the close of the ad, or, when no
// display was reported within kShowTimeoutSeconds of scaled time, by the show's own time-out (a
// time-out never ends a later show). Failed loads are retried through the retry timer.
class MaxSdkInterstitial : public ZorvikInterstitialAd {
 public:
  static constexpr float kShowTimeoutSeconds = 3.0f;

  MaxSdkInterstitial(Analytics::IZorvikAnalytics* analytics, std::string adUnit, bool autoFetch,
                     Common::ExpBackoff* backoff);
  ~MaxSdkInterstitial() override;

  std::string Mediation() const override { return "MaxSdk"; }
  void Fetch() override;
  void Show(std::string placement, Analytics::ExtraParams extras) override;
  bool IsLoaded() override;
  void RegisterEvents() override;
  void UnregisterEvents() override;

  void OnInterstitialLoadedEvent(const std::string& adUnitId, const engine::MaxAdInfo& adInfo);
  void OnInterstitialFailedEvent(const std::string& adUnitId, const engine::MaxErrorInfo& error);
  void InterstitialFailedToDisplayEvent(const std::string& adUnitId, const engine::MaxErrorInfo& error,
                                        const engine::MaxAdInfo& adInfo);
  void OnInterstitialDisplayedEvent(const std::string& adUnitId, const engine::MaxAdInfo& adInfo);
  void OnInterstitialClickedEvent(const std::string& adUnitId, const engine::MaxAdInfo& adInfo);
  void OnInterstitialDismissedEvent(const std::string& adUnitId, const engine::MaxAdInfo& adInfo);

  const AdRetry& retry() const { return backoff; }

  bool shown = false;  // the SDK reported the ad on screen since the last Show

 private:
  static engine::Task<> ShowTimeout(MaxSdkInterstitial* self, std::uint64_t show, engine::CancellationToken alive);

  AdRetry backoff;
  std::uint64_t showCount = 0;
  engine::CancellationSource lifetime;
  std::vector<engine::ScopedSubscription> sdkEvents;
};

}  // namespace RuzaduVaved::Framework::Ads::MaxSdkMediation
