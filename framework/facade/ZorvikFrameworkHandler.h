#pragma once

#include <climits>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Progress.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IInjectable.h"
#include "framework/facade/ProgressReporter.h"

namespace RuzaduVaved::Framework {
namespace Settings {
class ZorvikFrameworkSettings;
}
namespace Rating {
class RatingService;
}
namespace Notification {
class NotificationService;
}
namespace Popup {
class ZorvikPopupHandler;
}
namespace Common {
class IAppTrackingService;
}
namespace Ads {
class IAdService;
}
namespace Analytics {
class IZorvikAnalytics;
class IGameAnalyticsWrapper;
class IFirebaseAppWrapper;
class IFirebaseCrashlyticsWrapper;
}  // namespace Analytics
namespace Backend {
class IParlenHandler;
class IParlenSessionService;
class IParlenAnalyticsService;
class IParlenPrivacyService;
class IParlenAppConfiguration;
class IParlenAssetsService;
class IParlenPlayerCommService;
class IParlenLiveOpsCalendar;
}  // namespace Backend

// The root of the framework object, which lives for the whole run. When it starts it runs the
// start-up sequence behind the loading screen (back-end, remote configuration, the update gate,
// ads, consent and analytics, rating and notifications), reporting its progress and every step as
// "log_progress"; then it wires the facade and counts as initialised. Afterwards it routes
// application pauses and full-screen ads to the services.
//
// A service the container does not bind is a failure of the step that needs it. Whatever ends the
// sequence, the framework counts as initialised afterwards unless the update gate stopped it, so
// the game never waits for ever behind the loading screen.
class ZorvikFrameworkHandler : public engine::Behaviour, public engine::IInjectable {
 public:
  static inline const std::string kUpdateGateScene = "ZorvikMainScene";
  static constexpr const char* kAbTestsKey = "abTestDetailsSaveKeyParlen";
  static constexpr float kGameLoadCheckSeconds = 30.0f;

  int ExecutionOrder() const override { return INT_MAX; }

  // The container calls it once, before the component wakes; services it does not bind stay none.
  void Construct(Settings::ZorvikFrameworkSettings* frameworkSettings, engine::DiContainer* diContainer,
                 Rating::RatingService* ratingService, Notification::NotificationService* notificationService,
                 Backend::IParlenHandler* parlenHandler, Backend::IParlenSessionService* parlenSessionService,
                 Backend::IParlenAnalyticsService* parlenAnalyticsService,
                 Backend::IParlenPrivacyService* parlenPrivacyService,
                 Backend::IParlenAppConfiguration* parlenAppConfiguration,
                 Backend::IParlenAssetsService* parlenAssetsService,
                 Backend::IParlenPlayerCommService* parlenPlayerCommService,
                 Backend::IParlenLiveOpsCalendar* parlenLiveOpsCalendar, Analytics::IZorvikAnalytics* zorvikAnalytics,
                 Popup::ZorvikPopupHandler* zorvikPopupHandler, Common::IAppTrackingService* appTrackingService);
  void InjectDependencies(engine::DiContainer& container) override;

  engine::Event<bool> OnApplicationPaused;

  bool IsInitialized() const { return isInitialized; }
  void IsInitialized(bool value) { isInitialized = value; }
  ProgressReporter<float>& LoadingProgress() { return *loadingProgress; }
  engine::Progress<float> progressReport() { return loadingProgress->AsSink(); }

  Settings::ZorvikFrameworkSettings* FrameworkSettings() const { return frameworkSettings; }
  Rating::RatingService* RatingService() const { return ratingService; }
  Notification::NotificationService* NotificationService() const { return notificationService; }
  engine::DiContainer* Container() const { return container; }
  Ads::IAdService* AdsService() const { return adsService; }
  Analytics::IZorvikAnalytics* AnalyticsService() const { return analyticsService; }
  Common::IAppTrackingService* AppTrackingService() const { return appTrackingService; }
  Popup::ZorvikPopupHandler* PopupHandler() const { return popupHandler; }
  Backend::IParlenHandler* ParlenHandler() const { return parlenHandler; }
  Backend::IParlenSessionService* ParlenSessionService() const { return parlenSessionService; }
  Backend::IParlenAssetsService* ParlenAssetsService() const { return parlenAssetsService; }
  Backend::IParlenPlayerCommService* ParlenPlayerCommService() const { return parlenPlayerCommService; }
  Backend::IParlenLiveOpsCalendar* ParlenLiveOpsCalendar() const { return parlenLiveOpsCalendar; }

  void GameLoadCompleted() { _gameLoadCompleted = true; }
  bool IsVersionUpToDate() const;

  void OnConsentGiven(bool isGdprApplicable, bool isGdprShown, bool isAdsConsentGiven, bool isAnalyticsConsentGiven);
  void OnGdprDoesNotApply(bool consent, bool isAdvertiserTrackingEnabled);
  void OnParlenRulesFetched(const std::vector<std::string>& ruleIds);

  // The start-up sequence; returns at once when the framework is initialised already.
  engine::Task<> Initialize();

  // Whether the update gate stopped the start-up.
  bool IsUpdateGated() const { return updateGated; }

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::Task<> StartUp();
  engine::Task<> ConsentRoutine(bool isGdprApplicable, bool isAdsConsentGiven, bool isAnalyticsConsentGiven);
  engine::Task<> StartAdService();
  engine::Task<> GameLoadCheck();
  // Runs `task` now, owned by this handler; the returned task waits for its outcome.
  engine::Task<> StartOwned(engine::Task<> task);
  void CommonPause(bool paused);
  void TrackLogProgress(const std::string& name, int status);
  void TrackCrash(const std::exception& exception);
  void Report(float progress) { loadingProgress->Report(progress); }

  Settings::ZorvikFrameworkSettings* frameworkSettings = nullptr;
  engine::DiContainer* container = nullptr;
  Rating::RatingService* ratingService = nullptr;
  Notification::NotificationService* notificationService = nullptr;
  Backend::IParlenHandler* parlenHandler = nullptr;
  Backend::IParlenSessionService* parlenSessionService = nullptr;
  Backend::IParlenAnalyticsService* parlenAnalyticsService = nullptr;
  Backend::IParlenPrivacyService* parlenPrivacyService = nullptr;
  Backend::IParlenAppConfiguration* parlenAppConfiguration = nullptr;
  Backend::IParlenAssetsService* parlenAssetsService = nullptr;
  Backend::IParlenPlayerCommService* parlenPlayerCommService = nullptr;
  Backend::IParlenLiveOpsCalendar* parlenLiveOpsCalendar = nullptr;
  Analytics::IZorvikAnalytics* analyticsService = nullptr;
  Analytics::IGameAnalyticsWrapper* gameAnalyticsWrapper = nullptr;
  Analytics::IFirebaseAppWrapper* firebaseAppWrapper = nullptr;
  Analytics::IFirebaseCrashlyticsWrapper* firebaseCrashlyticsWrapper = nullptr;
  Popup::ZorvikPopupHandler* popupHandler = nullptr;
  Common::IAppTrackingService* appTrackingService = nullptr;
  Ads::IAdService* adsService = nullptr;

  std::shared_ptr<ProgressReporter<float>> loadingProgress = std::make_shared<ProgressReporter<float>>();
  bool isInitialized = false;
  bool _gameLoadCompleted = false;
  bool _isAdvertiserTrackingEnabled = false;
  bool _adsConsent = true;
  bool _analyticsConsent = true;
  bool updateGated = false;
  engine::EventToken rulesSubscription;
};

}  // namespace RuzaduVaved::Framework
