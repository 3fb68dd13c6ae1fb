/*
 * Declares the object that game code reports to and the container ticks. Beyond forwarding, it
 * holds a little state: whether time is being counted, the last reported connection status and the
 * open levels with their times. Init should come before normal use, since it turns counting on and
 * starts two of the sinks. A level start and its end must carry the same index and id, because
 * that pair links the end to its counted time.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/di/ITickable.h"
#include "framework/services/IZorvikAnalytics.h"
#include "services/analytics/CustomDuration.h"
#include "services/analytics/ParamValues.h"

namespace RuzaduVaved::Framework {
namespace Settings {
// Forward declarations are enough here because the class holds only pointers to these services;
// the source file includes their full definitions.
class ZorvikFrameworkSettings;
}
namespace Backend {
class ParlenAnalyticsService;
}
}  // namespace RuzaduVaved::Framework

namespace RuzaduVaved::Framework::Analytics {

class DayIndexTracker;
class FacebookWrapper;
class GameAnalyticsWrapper;
class FirebaseAnalyticsWrapper;
class FirebaseCrashlyticsWrapper;

// The framework's one analytics entry: fans every event, user property, screen, crash report,
// level start and end, ad report and A/B test out to the app-event, game analytics, app
// platform and back-end sinks, in that order, and counts the played time of open levels.
// One instance lives for the run; the container ticks it every frame. Main thread only.
class ZorvikAnalytics : public IZorvikAnalytics, public engine::ITickable {
 public:
  using Interfaces = std::tuple<IZorvikAnalytics, engine::ITickable>;
  using ConstructorArgs =
      std::tuple<Framework::Settings::ZorvikFrameworkSettings*, DayIndexTracker*, Backend::ParlenAnalyticsService*,
                 FacebookWrapper*, GameAnalyticsWrapper*, FirebaseAnalyticsWrapper*, FirebaseCrashlyticsWrapper*>;
  static inline const std::string TAG = "ZorvikAnalytics";
  // Changing this key makes existing users read "0" from then on, because Init writes the value
  // for new users only.
  static constexpr const char* kFirstOpenTimeKey = "RuzaduVaved.Framework.Config.FirstOpenTime";

  // The parameters stand in the same order as ConstructorArgs, and the two lists have to change
  // together.
  ZorvikAnalytics(Framework::Settings::ZorvikFrameworkSettings* settings, DayIndexTracker* dayIndexTracker,
                  Backend::ParlenAnalyticsService* parlenAnalytics, FacebookWrapper* facebook,
                  GameAnalyticsWrapper* gameAnalytics, FirebaseAnalyticsWrapper* firebaseAnalytics,
                  FirebaseCrashlyticsWrapper* crashlytics);

  // Whole Unix seconds of the first open, as decimal text ("0" until stored).
  static std::string FirstOpenTime();
  // Overwrites the stored text without checking that it is a number.
  static void FirstOpenTime(const std::string& value);

  // Expected once a frame: it adds the engine's frame time, so a second call in the same frame
  // would count that time twice.
  void Tick() override;
  void Init(bool consent, bool isAdvertiserTrackingEnabled) override;
  // Changes only the crash report keys; it opens no duration entry and sends no event.
  void SetLevelId(int levelIndex, const std::string& levelId) override;
  void OnGameStarted(int levelIndex, const std::string& levelId, Common::StartType startType,
                     const ExtraParams& extraParams) override;
  // An event with an empty LevelId is logged and dropped, here and in OnGamePlayed.
  void OnGameStarted(const GameEvent& gameEvent) override;
  void OnGamePlayed(int levelIndex, const std::string& levelId, Common::EndType endType,
                    const ExtraParams& extraParams) override;
  void OnGamePlayed(const GameEvent& gameEvent) override;
  void TrackCrash(const std::exception& exception) override;
  void SetCurrentScene(const std::string& scene) override;
  // A null map counts as an empty one.
  void TrackEvent(const std::string& eventName, const ExtraParams& parameters) override;
  // Needs both progression labels; with either one empty it logs an error and sends nothing.
  void TrackProgression(const std::string& eventName, const ProgressionEvent& progressionEvent) override;
  void TrackLogProgress(const std::string& progress, int status) override;
  void TrackEvent(const std::string& eventName) override;
  // refreshCatalog has no effect in this class, here or in SetUserProperties.
  void SetUserProperty(const std::string& property, const ParamValue& value, bool refreshCatalog = false) override;
  void SetUserProperties(const ExtraParams& userProperties, bool refreshCatalog = false) override;
  void SetConsent(bool consent) override;
  void OnApplicationPaused(bool paused) override;
  // A repeated extra key is logged and left out (the first value stays).
  void OnMaxImpressionTracked(double revenue, const std::string& networkName, const std::string& adUnitId,
                              const std::string& adType, const std::string& placement,
                              const std::string& placementName, const ExtraParams& extras = {}) override;
  void OnIronsourceImpressionTracked(double revenue, const std::string& networkName, const std::string& adUnit,
                                     const std::string& placement, const std::string& placementName,
                                     const ExtraParams& extras = {}) override;
  void OnParlenImpressionTracked(double revenue, const std::string& networkName, const std::string& adUnit,
                                 const std::string& placement, const std::string& placementName,
                                 const ExtraParams& extras = {}) override;
  // This report and the other two with empty bodies are accepted and produce no event.
  void OnBannerRefresh() override {}
  void OnInterstitialShown(const std::string&) override {}
  void OnPortfolioShown(const std::string& placement) override;
  void OnInterstitialShown(const ImpressionData& data) override;
  void OnInterstitialClicked(const ImpressionData& data) override;
  // Shares its name with the ImpressionData overload below but reports along a different path, so
  // calling both for one ad gives two separate reports.
  void OnRewardedShown(const std::string& placement, const ExtraParams& extras = {}) override;
  void OnRewardedShown(const ImpressionData& data) override;
  void OnRewardedClicked(const ImpressionData& data) override;
  void OnRewardedComplete(const std::string&) override {}
  void ABTestStart(const std::string& key, const ParamValue& value) override;
  void ABTestFinish(const std::string& key, const ParamValue& value) override;
  void ABTestStartParlen(const std::string& abTestKey, const std::string& abTestVariant) override;
  void ABTestFinishParlen(const std::string& abTestKey, const std::string& abTestVariant) override;

  void LogPostInstallEvent(const std::string& eventName) override;
  void TrackAdEvent(Common::AdAction adAction, Common::AdType adType, const std::string& mediationType,
                    const std::string& placement, const ExtraParams& customFields = {}) override;
  void OnBannerShow(const ImpressionData& data) override;
  void OnBannerClick(const ImpressionData& data) override;

  bool canCount() const { return _canCount; }
  // A reference to the live list: a level start or end changes it and can invalidate iterators
  // into it.
  const std::optional<std::vector<CustomDuration>>& durations() const { return _durations; }

 private:
  void CheckInternetStatus();
  void TrackImpression(double revenue, const std::string& networkName, const std::string& adType,
                       const std::string& placementName, const ExtraParams& extras);
  // `into` plus every member of `extras` whose key it has not; a repeated key is logged.
  void AddExtras(ExtraParams& into, const ExtraParams& extras, const char* what);

  // May be null; the reach-level events are then skipped.
  Framework::Settings::ZorvikFrameworkSettings* settings;
  DayIndexTracker* dayIndexTracker;
  Backend::ParlenAnalyticsService* parlenAnalytics;
  FacebookWrapper* facebook;
  GameAnalyticsWrapper* gameAnalytics;
  FirebaseAnalyticsWrapper* firebaseAnalytics;
  FirebaseCrashlyticsWrapper* crashlytics;

  // False until Init or a resume, and false again during a pause. Tick reads it; starting and
  // ending levels do not depend on it.
  bool _canCount = false;
  // Absent until the first check, which is how the first status gets reported whatever it is.
  std::optional<std::string> lastInternetStatus;
  // Open levels, oldest first. It is absent until Init or the first level start creates it. The
  // order matters, since the end of a level looks for its latest start from the back.
  std::optional<std::vector<CustomDuration>> _durations;
};

}  // namespace RuzaduVaved::Framework::Analytics
