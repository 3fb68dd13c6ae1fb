#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "framework/services/ExtraParams.h"

namespace engine {
class Transform;
}

namespace RuzaduVaved::Framework::Ads {

// The ad service as the framework reaches it: one instance lives in the framework's container
// once the start-up has run the ad service installer. Every show request is answered exactly
// once through its onComplete. Main thread only.
class IAdService {
 public:
  using CompleteCallback = std::function<void(bool)>;
  using StartCallback = std::function<void()>;

  virtual ~IAdService() = default;

  // True when a full-screen ad of the kind is displayed, false when it is dismissed.
  engine::Event<bool> OnInterstitialShown;
  engine::Event<bool> OnRewardedShown;
  // An ad of the kind became loaded (true) or stopped being loaded (false).
  engine::Event<bool> OnRewardedAvailabilityChanged;
  engine::Event<bool> OnInterstitialAvailabilityChanged;
  engine::Event<float> OnBannerLoaded;  // the banner's height
  engine::Event<> OnBannerFailed;

  // Starts the mediation SDK; completes when the SDK reports that it is initialised, then
  // starts the ads without waiting. Fails with the exception of a failed start.
  virtual engine::Task<> Init(engine::Transform* frameworkTransform) = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void OnApplicationPaused(bool paused) = 0;

  // onComplete receives whether the ad was shown; onStart runs when it starts.
  virtual void ShowInterstitial(std::string placement, CompleteCallback onComplete, StartCallback onStart,
                                bool shouldCheckRating, Analytics::ExtraParams extras) = 0;
  // Without the pacing rules, under the placement "forced".
  virtual void ForceToShowInterstitial(CompleteCallback onComplete) = 0;
  // onComplete receives whether the reward was earned.
  virtual void ShowRewarded(std::string placement, CompleteCallback onComplete, Analytics::ExtraParams extras) = 0;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void StartAutoRefresh() = 0;
  virtual void StopAutoRefresh() = 0;
  virtual void DestroyAds() = 0;

  // Whole seconds since the last ad was shown, in UTC.
  virtual int GetSecondsSinceLastAd() = 0;
  // One more played game for the interstitial pacing rules.
  virtual void IncreaseInterstitialCounter() = 0;
  virtual void OnGameStarted() = 0;
  virtual bool HasRewardedVideo() = 0;
  virtual bool HasInterstitial() = 0;
  virtual void ShowMediationDebugger() = 0;
};

}  // namespace RuzaduVaved::Framework::Ads
