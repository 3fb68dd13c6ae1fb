#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "framework/services/ExtraParams.h"
#include "services/ads/AdCompletionList.h"
#include "services/ads/AdRetry.h"

namespace RuzaduVaved::Framework::Analytics {
class IZorvikAnalytics;
}

namespace RuzaduVaved::Framework::Ads {

// The rewarded video of one mediation. A show ends once: with true when the reward was reported
// before the close, with false on a close without it or a failure to play. Failed loads are retried
// through the retry timer while auto-fetch is on; a successful load stops the retries.
class RewardedVideoAd {
 public:
  static inline const std::string TAG = "RewardedVideoAd";

  RewardedVideoAd(Analytics::IZorvikAnalytics* analytics, std::string mediation, std::string adUnit, bool autofetch,
                  Common::ExpBackoff* backoff);
  virtual ~RewardedVideoAd() = default;
  RewardedVideoAd(const RewardedVideoAd&) = delete;
  RewardedVideoAd& operator=(const RewardedVideoAd&) = delete;

  virtual void Fetch();
  virtual void Show(std::string placement, Analytics::ExtraParams extras);
  virtual bool IsLoaded() { return isLoaded(); }
  virtual void RegisterEvents();
  virtual void UnregisterEvents();

  void AutoFetch();
  void Complete(bool complete);
  void Destroy();
  void OnAdLoadedCallback();
  void OnAdFailedCallback(const std::string& error);
  void OnAdFailedToPlayCallback(const std::string& error);
  void OnAdExpiredCallback();
  void OnAdClosedCallback();
  void OnAdReceivedRewardCallback();
  void OnShowCallback();
  void DebugLog(std::string_view message) const;

  bool isLoaded() const { return isLoaded_; }
  const AdRetry& retry() const { return backoff; }

  AdCompletionList OnComplete;
  engine::Event<> OnAdFailed;
  engine::Event<bool> OnAvailabilityChanged;
  engine::Event<bool> OnRewardedShown;  // the adapter raises it

  std::string adUnit;
  std::string mediation;
  bool autofetch;
  std::string Placement = "default";
  Analytics::ExtraParams extras;
  bool hasReceivedReward = false;
  float requestedTime = 0.0f;  // game time of the last load request
  float adLoadedTime = 0.0f;   // how long the last load took

 protected:
  void SetLoaded(bool value);

  Analytics::IZorvikAnalytics* analytics;
  AdRetry backoff;

 private:
  bool isLoaded_ = false;
};

}  // namespace RuzaduVaved::Framework::Ads
