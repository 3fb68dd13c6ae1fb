/*
 * Declares the ad object that ties the MAX rewarded calls to the shared rewarded-video base. The
 * overrides send requests to the SDK, while the methods ending in Event take its answers, reached
 * through the subscriptions that RegisterEvents makes.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/sdk/max/MaxAdInfo.h"
#include "engine/sdk/max/MaxErrorInfo.h"
#include "engine/sdk/max/MaxReward.h"
#include "services/ads/RewardedVideoAd.h"

namespace RuzaduVaved::Framework::Ads::MaxSdkMediation {

// The MAX rewarded video. A show it cannot make (no loaded ad) ends with false at once, so the
// caller is always answered.
class MaxSdkRewarded : public RewardedVideoAd {
 public:
  MaxSdkRewarded(Analytics::IZorvikAnalytics* analytics, std::string mediation, std::string adUnit, bool autoFetch,
                 Common::ExpBackoff* backoff);

  // Asks the SDK on each call; no loaded flag is kept in this class.
  bool IsLoaded() override;
  void Fetch() override;
  void Show(std::string placement, Analytics::ExtraParams extras) override;
  void RegisterEvents() override;
  void UnregisterEvents() override;

  void OnRewardedAdLoadedEvent(const std::string& adUnitId, const engine::MaxAdInfo& adInfo);
  void OnRewardedAdFailedEvent(const std::string& adUnitId, const engine::MaxErrorInfo& error);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const engine::MaxErrorInfo& error,
                                        const engine::MaxAdInfo& adInfo);
  void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const engine::MaxAdInfo& adInfo);
  void OnRewardedAdDismissedEvent(const std::string& adUnitId, const engine::MaxAdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const engine::MaxReward& reward,
                                       const engine::MaxAdInfo& adInfo);
  void OnRewardedAdClickedEvent(const std::string& adUnitId, const engine::MaxAdInfo& adInfo);

 private:
  // The subscribed handlers capture this. As a member of the derived class, the vector is
  // destroyed before the base part, so the subscriptions end while the state behind the base
  // callbacks still exists.
  std::vector<engine::ScopedSubscription> sdkEvents;
};

}  // namespace RuzaduVaved::Framework::Ads::MaxSdkMediation
