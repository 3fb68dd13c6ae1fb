#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/sdk/max/MaxAdInfo.h"
#include "engine/sdk/max/MaxSdkConfiguration.h"
#include "services/ads/AdService.h"

namespace RuzaduVaved::Framework::Ads::MaxSdkMediation {

// The ad service over the MAX mediation SDK: starts the SDK with the settings' key, passes the
// consent, re-publishes the ad objects' reports as the service's events, loads the first ads one
// after another once the SDK has started (the interstitial at once, the banner kBannerDelay later,
// the rewarded video kRewardedDelay after that; a format without an ad unit id is skipped with its
// wait) and reports every paid impression to the analytics hub and as the Firebase event
// "ad_impression".
class MaxSdkHandler : public AdService {
 public:
  using Interfaces = std::tuple<AdService, IAdService, engine::IDisposable>;
  static constexpr float kBannerDelay = 0.25f;
  static constexpr float kRewardedDelay = 1.0f;

  using AdService::AdService;
  ~MaxSdkHandler() override;

  std::string TAG() const override { return "MaxSdkHandler"; }
  // Completes once the SDK has reported its start and OnInitialized has run; never, if it does not.
  engine::Task<> Init(engine::Transform* frameworkTransform) override;
  void OnInitialized() override;
  bool ShouldShowConsent() override { return isConsentAvailable; }
  void SetConsent(bool consent) override;
  engine::Task<> GameReadyToStart() override;
  void ShowMediationDebugger() override;

  void OnSdkInitialized(const engine::MaxSdkConfiguration& configuration);
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::MaxAdInfo& adInfo);
  void TryTrackTRoasEvent(const std::string& adUnitId, const engine::MaxAdInfo* adInfo);

  bool isConsentAvailable = false;

 private:
  engine::ScopedSubscription sdkInitialized;
  std::vector<engine::ScopedSubscription> subscriptions;
};

}  // namespace RuzaduVaved::Framework::Ads::MaxSdkMediation
