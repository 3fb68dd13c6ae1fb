#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/backend/DateTimeOffset.h"
#include "engine/backend/Player.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/WallClock.h"
#include "framework/common/EndType.h"
#include "framework/common/StartType.h"
#include "framework/services/CalendarData.h"
#include "framework/services/ExtraParams.h"
#include "framework/services/GameEvent.h"
#include "framework/services/IParlenAssetsService.h"
#include "framework/services/IParlenPlayerCommService.h"
#include "framework/services/ImpressionData.h"
#include "framework/services/ProgressionEvent.h"

namespace Parlen {
class Session;
}

namespace RuzaduVaved::Framework {

namespace Settings {
class ZorvikFrameworkSettings;
}
class ZorvikFrameworkHandler;

// The static facade through which game code reaches the framework: settings, ads, analytics,
// the back-end, notifications, the rating prompt and the first-open date. It forwards to the
// services of the framework handler and re-publishes their events.
//
// Every call is safe at any time: before the handler exists, or without the service it needs,
// a call logs a warning and answers as "nothing there" (an ad show completes with false, a
// query gives false, 0 or nothing, a load completes with false).
class ZorvikFramework {
 public:
  using CompleteCallback = std::function<void(bool)>;
  using StartCallback = std::function<void()>;
  using Assets = Backend::IParlenAssetsService;
  using PlayerComm = Backend::IParlenPlayerCommService;

  static inline const std::string TAG = "ZorvikFramework";
  static inline const std::string FirstOpenDateKey = "RuzaduVaved.Framework.Config.FirstOpenTime";

  static inline engine::Event<bool> OnApplicationPaused;
  static inline engine::Event<> OnRewardedShown;
  static inline engine::Event<> OnInterstitialShown;
  static inline engine::Event<bool> OnRewardedAvailabilityChanged;
  static inline engine::Event<bool> OnInterstitialAvailabilityChanged;
  static inline engine::Event<> OnBannerFailed;
  static inline engine::Event<float> OnBannerLoaded;
  static inline engine::Event<const Analytics::ImpressionData&> OnImpressionTracked;

  // Tester switches: skipped ads count as watched or shown.
  static bool IsRewardedSkipped() { return isRewardedSkipped; }
  static void IsRewardedSkipped(bool value) { isRewardedSkipped = value; }
  static bool IsInterstitialSkipped() { return isInterstitialSkipped; }
  static void IsInterstitialSkipped(bool value) { isInterstitialSkipped = value; }
  static bool IsBannerLoaded() { return isBannerLoaded; }
  static void IsBannerLoaded(bool value) { isBannerLoaded = value; }
  static float BannerHeight() { return bannerHeight; }
  static void BannerHeight(float value) { bannerHeight = value; }

  static ZorvikFrameworkHandler* frameworkHandler();
  static void frameworkHandler(ZorvikFrameworkHandler* value);

  // ---- framework
  // The live settings (remote values included); before the handler exists, the settings asset.
  static ::RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings* Settings();
  // Subscribes to the ad service, the analytics hub and the handler; once per set of them.
  static void Init();
  static void GameLoadCompleted();
  static bool IsReady();

  // ---- ads
  static bool HasRewardedVideo();
  static bool HasInterstitial();
  static void ShowInterstitial(std::string placement = "", CompleteCallback onComplete = {},
                               StartCallback onStart = {}, bool shouldCheckRating = true,
                               Analytics::ExtraParams extras = {});
  static void ForceToShowInterstitial(CompleteCallback onComplete = {});
  static void ShowRewardedVideo(std::string placement, CompleteCallback onComplete,
                                Analytics::ExtraParams extras = {});
  static void ShowBanner();
  // Listeners of OnBannerFailed hear first; IsBannerLoaded stays as it is.
  static void HideBanner();
  static void StartAutoRefresh();
  static void StopAutoRefresh();
  static void DestroyAds();
  static void ShowMediationDebugger();
  static int GetSecondsSinceLastAd();
  static void IncreaseInterstitialCounter();

  // ---- level progress
  static void OnGameStarted(int levelIndex, const std::string& levelId, Common::StartType startType,
                            Analytics::ExtraParams extraParams = {});
  static void OnGameStarted(const Analytics::GameEvent& gameEvent);
  static void OnGamePlayed(int levelIndex, const std::string& levelId, Common::EndType endType,
                           Analytics::ExtraParams extraParams = {}, bool canShowAd = true);
  static void OnGamePlayed(const Analytics::GameEvent& gameEvent, bool canShowAd = true);

  // ---- analytics
  static void SetUserProperty(const std::string& key, const Analytics::ParamValue& value, bool refreshCatalog = false);
  static void SetUserProperties(const Analytics::ExtraParams& userProperties, bool refreshCatalog = false);
  static void TrackLogProgress(const std::string& progress, int status);
  static void TrackCrash(const std::exception& exception);
  static void TrackEvent(const std::string& eventName);
  static void TrackEvent(const std::string& eventName, const Analytics::ExtraParams& parameters);
  static void TrackProgression(const std::string& eventName, const Analytics::ProgressionEvent& progressionEvent);
  static void SetCurrentScene(const std::string& scene);
  static void SetCurrentLevelDetails(int levelIndex, const std::string& levelId);
  static void LogPostInstallEvent(const std::string& eventName);

  // ---- back-end session
  static ::Parlen::Session* GetCurrentSession();
  static std::optional<::Parlen::Player> GetCurrentPlayer();
  static std::optional<std::string> GetParlenAccountId();
  static bool IsPlayerBanned();
  static ::Parlen::DateTimeOffset GetBannedUntil();

  // ---- remote assets
  static bool IsAssetsReady();
  static bool IsAssetsMetaDataFetched();
  static engine::Task<bool> LoadAssetMetaDatas(Assets::MetadataCallback onSuccess = {},
                                               Assets::ErrorCallback onError = {},
                                               engine::CancellationToken cancellationToken = {});
  static engine::Task<bool> LoadAssets(Assets::Names assets, Assets::LoadCallback onSuccess = {},
                                       Assets::ErrorCallback onError = {}, Assets::ProgressCallback onProgress = {},
                                       engine::CancellationToken cancellationToken = {});
  static engine::Task<bool> LoadAllAssets(Assets::LoadCallback onSuccess = {}, Assets::ErrorCallback onError = {},
                                          Assets::ProgressCallback onProgress = {},
                                          engine::CancellationToken cancellationToken = {});
  static Assets::MetadataMap GetAssetMetaDatas();
  static Assets::Names GetAssetNames();
  static std::optional<std::string> GetAssetPath(const std::string& assetName);

  // ---- player messages
  static bool IsPlayerCommReady();
  static engine::Task<> FetchFeeds();
  static engine::Task<> SyncFeeds();
  static engine::Task<> SyncPlayerComm();
  static std::optional<std::vector<std::string>> GetFeedNames();
  static std::optional<std::vector<std::shared_ptr<PlayerComm::FeedMessage>>> GetFeedMessages(
      const std::string& feedName);
  static std::optional<std::vector<std::shared_ptr<PlayerComm::DirectMessage>>> GetDirectMessages();
  static std::shared_ptr<PlayerComm::Feed> GetFeed(const std::string& feedName);
  static bool HasNewMessage();
  static engine::Task<bool> MarkMessageAsRead(std::shared_ptr<PlayerComm::Message> message);
  static engine::Task<bool> ClaimMessageReward(std::shared_ptr<PlayerComm::Message> message);
  static engine::Task<bool> ReportMessageViewEvent(std::shared_ptr<PlayerComm::Message> message);
  static void ShowSurvey(std::shared_ptr<PlayerComm::Message> message, PlayerComm::Action onOpen = {},
                         PlayerComm::Action onClose = {}, PlayerComm::Action onComplete = {});
  static bool HasContainsSurvey(const std::shared_ptr<PlayerComm::Message>& message);

  // ---- event calendar
  static engine::Task<bool> FetchCalendar(std::optional<std::string> calendarId = std::nullopt,
                                          engine::CancellationToken cancellationToken = {});
  static std::map<std::string, Backend::CalendarData> GetCalendars();
  static bool TryGetCalendarById(const std::string& calendarId, Backend::CalendarData& calendarData);

  // ---- notifications
  // The new notification's id, or nothing when none was created.
  static std::optional<int> SendNotification(const std::string& title, const std::string& body,
                                             engine::WallClock::TimePoint deliveryTime,
                                             const std::string& subTitle = "",
                                             std::optional<int> badgeNumber = std::nullopt, bool reschedule = false,
                                             std::optional<std::string> smallIcon = std::nullopt,
                                             std::optional<std::string> largeIcon = std::nullopt);
  static void CancelAllNotification(int notificationId);
  static void CancelAllNotifications();
  static engine::Task<bool> RequestAuthorization();

  // ---- rating
  static void ForceShowRating();
  static bool ReadyToShowRating(bool isPlayerHappy);

  // ---- application icon
  static bool IsAlternateIconSupported() { return false; }
  static std::string GetCurrentAlternateIcon() { return ""; }
  static std::optional<std::vector<std::string>> GetAvailableAlternateIcons() { return std::nullopt; }
  static void SetAlternateIcon(const std::string& iconName);

  // ---- first open and network
  // The time since the first open (zero and false when the stored time is missing or no number).
  static bool TryGetTimeAfterFirstOpen(std::chrono::system_clock::duration& firstOpenDate);
  // Whole days since the first open, never below 0; -1 when it is unknown.
  static int GetDayIndexAfterFirstOpen();
  static bool HasInternetReachability();

  // Static state back to its start (tests).
  static void ResetForTests();

 private:
  static inline bool isRewardedSkipped = false;
  static inline bool isInterstitialSkipped = false;
  static inline bool isBannerLoaded = false;
  static inline float bannerHeight = 0.0f;
};

}  // namespace RuzaduVaved::Framework
