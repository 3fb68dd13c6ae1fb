#pragma once

#include <exception>
#include <string>

#include "engine/core/Event.h"
#include "framework/common/AdAction.h"
#include "framework/common/AdType.h"
#include "framework/common/EndType.h"
#include "framework/common/StartType.h"
#include "framework/services/ExtraParams.h"
#include "framework/services/GameEvent.h"
#include "framework/services/ImpressionData.h"
#include "framework/services/ProgressionEvent.h"

namespace RuzaduVaved::Framework::Analytics {

// The analytics hub as the framework reaches it: one instance in the framework's container that
// fans every call out to the analytics sinks. Main thread only; nothing here throws to the caller.
class IZorvikAnalytics {
 public:
  virtual ~IZorvikAnalytics() = default;

  // Raised for every ad impression with its revenue data.
  engine::Event<const ImpressionData&> OnImpressionTracked;

  // Stores the first-open time for a new user, starts the sinks and sets the user properties.
  virtual void Init(bool consent, bool isAdvertiserTrackingEnabled) = 0;
  // "log_progress" with "progress_name" and "progress_status" (0 started, 1 done, 2 failed).
  virtual void TrackLogProgress(const std::string& name, int status) = 0;
  // A non-fatal crash report.
  virtual void TrackCrash(const std::exception& exception) = 0;
  virtual void SetCurrentScene(const std::string& name) = 0;
  // Stops (true) or resumes (false) the level-time counters.
  virtual void OnApplicationPaused(bool paused) = 0;
  virtual void SetUserProperty(const std::string& key, const ParamValue& value, bool refreshCatalog) = 0;
  virtual void SetUserProperties(const ExtraParams& properties, bool refreshCatalog) = 0;
  virtual void TrackEvent(const std::string& name) = 0;
  virtual void TrackEvent(const std::string& name, const ExtraParams& parameters) = 0;
  virtual void TrackProgression(const std::string& eventName, const ProgressionEvent& progressionEvent) = 0;
  virtual void SetLevelId(int levelIndex, const std::string& levelId) = 0;
  virtual void OnGameStarted(int levelIndex, const std::string& levelId, Common::StartType startType,
                             const ExtraParams& extras) = 0;
  virtual void OnGameStarted(const GameEvent& gameEvent) = 0;
  virtual void OnGamePlayed(int levelIndex, const std::string& levelId, Common::EndType endType,
                            const ExtraParams& extras) = 0;
  virtual void OnGamePlayed(const GameEvent& gameEvent) = 0;
  virtual void ABTestStartParlen(const std::string& key, const std::string& variant) = 0;
  virtual void ABTestFinishParlen(const std::string& key, const std::string& variant) = 0;
  virtual void LogPostInstallEvent(const std::string& name) = 0;
  // Switches the consent of the SDK sinks.
  virtual void SetConsent(bool consent) = 0;

  // ---- ads: what the ad layer reports
  // One paid impression of the mediation: "custom_ad_impression" to every sink, then
  // OnImpressionTracked. `extras` (null: none) must not repeat the four standard keys.
  virtual void OnMaxImpressionTracked(double revenue, const std::string& networkName, const std::string& adUnitId,
                                      const std::string& adType, const std::string& placement,
                                      const std::string& placementName, const ExtraParams& extras = {}) = 0;
  virtual void OnIronsourceImpressionTracked(double revenue, const std::string& networkName,
                                             const std::string& adUnit, const std::string& placement,
                                             const std::string& placementName, const ExtraParams& extras = {}) = 0;
  virtual void OnParlenImpressionTracked(double revenue, const std::string& networkName, const std::string& adUnit,
                                         const std::string& placement, const std::string& placementName,
                                         const ExtraParams& extras = {}) = 0;
  virtual void OnBannerRefresh() = 0;
  virtual void OnInterstitialShown(const std::string& placement) = 0;
  // "portfolio_trigger" with the placement.
  virtual void OnPortfolioShown(const std::string& placement) = 0;
  // "rewarded_trigger" with the placement and the extras (null: none).
  virtual void OnRewardedShown(const std::string& placement, const ExtraParams& extras = {}) = 0;
  virtual void OnRewardedComplete(const std::string& placement) = 0;
  // Ad events of the analytics SDK, with the impression's mediation type and placement.
  virtual void OnInterstitialShown(const ImpressionData& data) = 0;
  virtual void OnInterstitialClicked(const ImpressionData& data) = 0;
  virtual void OnRewardedShown(const ImpressionData& data) = 0;
  virtual void OnRewardedClicked(const ImpressionData& data) = 0;
  virtual void OnBannerShow(const ImpressionData& data) = 0;
  virtual void OnBannerClick(const ImpressionData& data) = 0;
  virtual void TrackAdEvent(Common::AdAction adAction, Common::AdType adType, const std::string& mediationType,
                            const std::string& placement, const ExtraParams& customFields = {}) = 0;

  // ---- A/B tests of game code
  virtual void ABTestStart(const std::string& key, const ParamValue& value) = 0;
  virtual void ABTestFinish(const std::string& key, const ParamValue& value) = 0;
};

}  // namespace RuzaduVaved::Framework::Analytics
