/*
 * Gives game code one static entry point to the framework: a call looks up the service it needs
 * through the current handler, passes its arguments on, and answers with a neutral value such as
 * false, an empty container or a finished task when that service is missing. Events travel the
 * other way, from the ad service, the analytics hub and the handler through subscriptions made in
 * Init to the facade's own static events. The handler has to be set first and Init called after
 * it, and again once a service appears or changes, because the subscriptions belong to the objects
 * found at that moment. First-open time is worked out here from a stored preference, without the
 * handler.
 */
#include "framework/facade/ZorvikFramework.h"

#include <charconv>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/backend/Session.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/AppIcons.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/common/TextHelpers.h"
#include "framework/common/ZorvikLog.h"
#include "framework/facade/ZorvikFrameworkHandler.h"
#include "framework/notification/NotificationService.h"
#include "framework/rating/RatingService.h"
#include "framework/services/IAdService.h"
#include "framework/services/IParlenLiveOpsCalendar.h"
#include "framework/services/IParlenSessionService.h"
#include "framework/services/IZorvikAnalytics.h"
#include "framework/settings/ZorvikFrameworkSettings.h"

namespace RuzaduVaved::Framework {

namespace {

using FrameworkSettings = ::RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;

// Settings loads the asset by this name, so the two have to change together; when the load finds
// nothing, Settings falls through to built-in defaults.
constexpr const char* kSettingsResource = "ZorvikFrameworkSettings";
constexpr std::int64_t kSecondsPerDay = 86400;

// Logs on every call, with no once-only guard, so polling a facade method each frame before its
// service exists repeats the warning each frame.
void Unavailable(const char* call, const char* what) {
  engine::Log::Warning(std::string("[ZorvikFramework] ") + call + ": no " + what + " yet, answered as none");
}

// Null until a handler has been set and again after ResetForTests, which is why the callers below
// test it.
ZorvikFrameworkHandler* Handler() { return ZorvikFramework::frameworkHandler(); }

// Null covers both a missing handler and a handler that has no ad service yet. The name passed in
// is that of the facade method, so the warning points at the game's call and not at this helper.
Ads::IAdService* AdServiceOf(const char* call) {
  ZorvikFrameworkHandler* h = Handler();
  Ads::IAdService* ads = h ? h->AdsService() : nullptr;
  if (!ads) Unavailable(call, "ad service");
  return ads;
}

Analytics::IZorvikAnalytics* AnalyticsOf(const char* call) {
  ZorvikFrameworkHandler* h = Handler();
  Analytics::IZorvikAnalytics* analytics = h ? h->AnalyticsService() : nullptr;
  if (!analytics) Unavailable(call, "analytics hub");
  return analytics;
}

// Takes the handler's getter as a member pointer, so one null check serves every service type. It
// stays silent on null; a caller that wants a warning logs it itself.
template <class T>
T* Service(T* (ZorvikFrameworkHandler::*get)() const) {
  ZorvikFrameworkHandler* h = Handler();
  return h ? (h->*get)() : nullptr;
}

// Lets a method that returns a task answer without a service: the caller awaits it like a real one
// and gets the fixed value.
engine::Task<bool> Answer(bool value) { co_return value; }
engine::Task<> Nothing() { co_return; }

// The sources Init subscribed to, so that a second call with the same ones adds nothing.
struct Wiring {
  ZorvikFrameworkHandler* handler = nullptr;
  Ads::IAdService* ads = nullptr;
  Analytics::IZorvikAnalytics* analytics = nullptr;
  // One entry per subscription made by Wire, each removing just that subscription.
  std::vector<std::function<void()>> undo;

  // Runs the undo steps before new subscriptions are made. Were the old ones left in place, a
  // source that is still alive would raise each facade event twice after the next Init. Resetting
  // the three pointers also lets a later Init with the same sources subscribe again.
  void Clear() {
    for (auto& u : undo) u();
    undo.clear();
    handler = nullptr;
    ads = nullptr;
    analytics = nullptr;
  }
};
Wiring& TheWiring() {
  static Wiring wiring;
  return wiring;
}

// The handler's type is wrapped in type_identity so that it takes no part in template deduction; a
// lambda can then convert to std::function, which deduction alone would refuse. Each subscription
// leaves its own undo step in TheWiring.
template <class... Args>
void Wire(engine::Event<Args...>& source, std::type_identity_t<std::function<void(Args...)>> handler) {
  engine::EventToken token = source.Subscribe(std::move(handler));
  // The token holds the event weakly: undoing after the source is gone does nothing.
  TheWiring().undo.push_back([token] {
    if (auto state = token.event.lock()) state->Remove(token.id);
  });
}

// Limits the early-read warning in Settings to one line, until ResetForTests clears it.
bool warnedSettings = false;
engine::Ref<ZorvikFrameworkHandler> theHandler;

}  // namespace

ZorvikFrameworkHandler* ZorvikFramework::frameworkHandler() { return theHandler.get(); }
// Only stores the handler. Its events and those of its services are not forwarded until Init runs.
void ZorvikFramework::frameworkHandler(ZorvikFrameworkHandler* value) { theHandler = value; }

// Does not return null: it tries the handler's settings, then the asset, then a default object.
// The answer can change from one call to the next once a handler with settings exists, so a
// pointer kept from an early call may refer to a different object than later callers see.
FrameworkSettings* ZorvikFramework::Settings() {
  if (ZorvikFrameworkHandler* h = Handler(); h && h->FrameworkSettings()) return h->FrameworkSettings();
  if (!warnedSettings) {
    warnedSettings = true;
    engine::Log::Warning("[ZorvikFramework] Settings read before the framework handler exists: the settings asset");
  }
  if (auto* asset = engine::Resources::Load<FrameworkSettings>(kSettingsResource)) return asset;
  // One object shared by all calls that get this far, so a change made through the returned
  // pointer is seen by the next such call.
  static FrameworkSettings defaults;
  return &defaults;
}

// May be called repeatedly. If the first call finds a handler without an ad service, only the
// sources present are wired; a later call sees that the ad pointer differs, drops the old
// subscriptions and wires everything anew.
void ZorvikFramework::Init() {
  ZorvikFrameworkHandler* h = Handler();
  Ads::IAdService* ads = h ? h->AdsService() : nullptr;
  Analytics::IZorvikAnalytics* analytics = h ? h->AnalyticsService() : nullptr;
  Wiring& wiring = TheWiring();
  // Compares addresses, not contents. With no handler, the three nulls match a fresh Wiring and
  // there is nothing to subscribe to.
  if (wiring.handler == h && wiring.ads == ads && wiring.analytics == analytics) return;
  wiring.Clear();
  wiring.handler = h;
  wiring.ads = ads;
  wiring.analytics = analytics;
  if (ads) {
    // The service reports both outcomes, but the facade's event carries no value and stands for an
    // ad that was shown, so a false report stops here.
    Wire<bool>(ads->OnRewardedShown, [](bool shown) {
      if (shown) OnRewardedShown.Raise();
    });
    Wire<bool>(ads->OnInterstitialShown, [](bool shown) {
      if (shown) OnInterstitialShown.Raise();
    });
    Wire<bool>(ads->OnRewardedAvailabilityChanged, [](bool available) { OnRewardedAvailabilityChanged.Raise(available); });
    Wire<bool>(ads->OnInterstitialAvailabilityChanged,
               [](bool available) { OnInterstitialAvailabilityChanged.Raise(available); });
    // Height and flag are stored before the event is raised, so a subscriber that reads them from
    // the facade already sees the new banner.
    Wire<float>(ads->OnBannerLoaded, [](float height) {
      bannerHeight = height;
      isBannerLoaded = true;
      OnBannerLoaded.Raise(height);
    });
    // Only the flag is cleared; bannerHeight keeps the last loaded height, so it has to be read
    // together with isBannerLoaded.
    Wire<>(ads->OnBannerFailed, [] {
      isBannerLoaded = false;
      OnBannerFailed.Raise();
    });
  }
  if (analytics) {
    Wire<const Analytics::ImpressionData&>(analytics->OnImpressionTracked,
                                           [](const Analytics::ImpressionData& data) { OnImpressionTracked.Raise(data); });
  }
  if (h) Wire<bool>(h->OnApplicationPaused, [](bool paused) { OnApplicationPaused.Raise(paused); });
}

// Without a handler the signal is dropped, not remembered: a handler set later does not learn of
// it from here.
void ZorvikFramework::GameLoadCompleted() {
  if (ZorvikFrameworkHandler* h = Handler()) {
    h->GameLoadCompleted();
  } else {
    Unavailable("GameLoadCompleted", "framework handler");
  }
}

// Meant to be asked before the handler exists, so it answers false without logging a warning.
bool ZorvikFramework::IsReady() {
  ZorvikFrameworkHandler* h = Handler();
  return h && h->IsInitialized();
}

// ---------------------------------------------------------------- ads

bool ZorvikFramework::HasRewardedVideo() {
  // False means either that no video is ready or that there is no ad service; only the second case
  // logs a warning.
  auto* ads = AdServiceOf("HasRewardedVideo");
  return ads && ads->HasRewardedVideo();
}

bool ZorvikFramework::HasInterstitial() {
  auto* ads = AdServiceOf("HasInterstitial");
  return ads && ads->HasInterstitial();
}

// The outcome reaches the game through onComplete: true at once when a tester skips ads, the
// service's own answer when there is one, and false when no service exists.
void ZorvikFramework::ShowInterstitial(std::string placement, CompleteCallback onComplete, StartCallback onStart,
                                       bool shouldCheckRating, Analytics::ExtraParams extras) {
  // Checked before the service is looked up, so skipping works without one. onStart is not called
  // on this path, and code that relies on it has to cope with a completion that had no start.
  if (isInterstitialSkipped) {
    Common::ZorvikLog::Log(TAG, "Tester skipped interstitial video.");
    if (onComplete) onComplete(true);
    return;
  }
  if (auto* ads = AdServiceOf("ShowInterstitial")) {
    ads->ShowInterstitial(std::move(placement), std::move(onComplete), std::move(onStart), shouldCheckRating,
                          std::move(extras));
  } else if (onComplete) {
    onComplete(false);
  }
}

// Does not consult isInterstitialSkipped, so a tester's skip setting leaves this call unaffected.
void ZorvikFramework::ForceToShowInterstitial(CompleteCallback onComplete) {
  if (auto* ads = AdServiceOf("ForceToShowInterstitial")) {
    ads->ForceToShowInterstitial(std::move(onComplete));
  } else if (onComplete) {
    onComplete(false);
  }
}

void ZorvikFramework::ShowRewardedVideo(std::string placement, CompleteCallback onComplete,
                                        Analytics::ExtraParams extras) {
  // Completes with true as if the video had been watched, so a reward the game grants on true is
  // granted here too. OnRewardedShown is not raised, since that event comes from the ad service
  // through Init.
  if (isRewardedSkipped) {
    Common::ZorvikLog::Log(TAG, "Tester skipped rewarded video.");
    if (onComplete) onComplete(true);
    return;
  }
  if (auto* ads = AdServiceOf("ShowRewardedVideo")) {
    ads->ShowRewarded(std::move(placement), std::move(onComplete), std::move(extras));
  } else if (onComplete) {
    onComplete(false);
  }
}

void ZorvikFramework::ShowBanner() {
  if (auto* ads = AdServiceOf("ShowBanner")) ads->ShowBanner();
}

void ZorvikFramework::HideBanner() {
  // Raised before the service is asked, so the game's subscribers can give up the banner's space
  // even when there is no ad service. This line leaves isBannerLoaded alone; the flag follows the
  // service's own events.
  OnBannerFailed.Raise();
  if (auto* ads = AdServiceOf("HideBanner")) ads->HideBanner();
}

void ZorvikFramework::StartAutoRefresh() {
  if (auto* ads = AdServiceOf("StartAutoRefresh")) ads->StartAutoRefresh();
}

void ZorvikFramework::StopAutoRefresh() {
  if (auto* ads = AdServiceOf("StopAutoRefresh")) ads->StopAutoRefresh();
}

void ZorvikFramework::DestroyAds() {
  if (auto* ads = AdServiceOf("DestroyAds")) ads->DestroyAds();
}

void ZorvikFramework::ShowMediationDebugger() {
  if (auto* ads = AdServiceOf("ShowMediationDebugger")) ads->ShowMediationDebugger();
}

// Zero is also the answer without a service, so on its own it does not prove that an ad has just
// ended.
int ZorvikFramework::GetSecondsSinceLastAd() {
  auto* ads = AdServiceOf("GetSecondsSinceLastAd");
  return ads ? ads->GetSecondsSinceLastAd() : 0;
}

void ZorvikFramework::IncreaseInterstitialCounter() {
  if (auto* ads = AdServiceOf("IncreaseInterstitialCounter")) ads->IncreaseInterstitialCounter();
}

// ---------------------------------------------------------------- level progress

void ZorvikFramework::OnGameStarted(int levelIndex, const std::string& levelId, Common::StartType startType,
                                    Analytics::ExtraParams extraParams) {
  // The two services are looked up separately, so a missing one costs its own warning and does not
  // keep the other from hearing of the start.
  if (auto* ads = AdServiceOf("OnGameStarted")) ads->OnGameStarted();
  if (auto* analytics = AnalyticsOf("OnGameStarted")) analytics->OnGameStarted(levelIndex, levelId, startType, extraParams);
}

void ZorvikFramework::OnGameStarted(const Analytics::GameEvent& gameEvent) {
  if (auto* ads = AdServiceOf("OnGameStarted")) ads->OnGameStarted();
  if (auto* analytics = AnalyticsOf("OnGameStarted")) analytics->OnGameStarted(gameEvent);
}

void ZorvikFramework::OnGamePlayed(int levelIndex, const std::string& levelId, Common::EndType endType,
                                   Analytics::ExtraParams extraParams, bool canShowAd) {
  // canShowAd decides only whether this game counts towards the interstitial counter. No ad is
  // shown here, and analytics gets the event either way.
  if (canShowAd) {
    if (auto* ads = AdServiceOf("OnGamePlayed")) ads->IncreaseInterstitialCounter();
  }
  if (auto* analytics = AnalyticsOf("OnGamePlayed")) analytics->OnGamePlayed(levelIndex, levelId, endType, extraParams);
}

void ZorvikFramework::OnGamePlayed(const Analytics::GameEvent& gameEvent, bool canShowAd) {
  if (canShowAd) {
    if (auto* ads = AdServiceOf("OnGamePlayed")) ads->IncreaseInterstitialCounter();
  }
  if (auto* analytics = AnalyticsOf("OnGamePlayed")) analytics->OnGamePlayed(gameEvent);
}

// ---------------------------------------------------------------- analytics

void ZorvikFramework::SetUserProperty(const std::string& key, const Analytics::ParamValue& value, bool refreshCatalog) {
  // Like the analytics calls below, this is dropped with a warning when there is no hub. Nothing
  // is queued, so values set too early have to be sent again.
  if (auto* a = AnalyticsOf("SetUserProperty")) a->SetUserProperty(key, value, refreshCatalog);
}

void ZorvikFramework::SetUserProperties(const Analytics::ExtraParams& userProperties, bool refreshCatalog) {
  if (auto* a = AnalyticsOf("SetUserProperties")) a->SetUserProperties(userProperties, refreshCatalog);
}

void ZorvikFramework::TrackLogProgress(const std::string& progress, int status) {
  if (auto* a = AnalyticsOf("TrackLogProgress")) a->TrackLogProgress(progress, status);
}

void ZorvikFramework::TrackCrash(const std::exception& exception) {
  if (auto* a = AnalyticsOf("TrackCrash")) a->TrackCrash(exception);
}

void ZorvikFramework::TrackEvent(const std::string& eventName) {
  if (auto* a = AnalyticsOf("TrackEvent")) a->TrackEvent(eventName);
}

void ZorvikFramework::TrackEvent(const std::string& eventName, const Analytics::ExtraParams& parameters) {
  if (auto* a = AnalyticsOf("TrackEvent")) a->TrackEvent(eventName, parameters);
}

void ZorvikFramework::TrackProgression(const std::string& eventName,
                                       const Analytics::ProgressionEvent& progressionEvent) {
  if (auto* a = AnalyticsOf("TrackProgression")) a->TrackProgression(eventName, progressionEvent);
}

void ZorvikFramework::SetCurrentScene(const std::string& scene) {
  if (auto* a = AnalyticsOf("SetCurrentScene")) a->SetCurrentScene(scene);
}

void ZorvikFramework::SetCurrentLevelDetails(int levelIndex, const std::string& levelId) {
  if (auto* a = AnalyticsOf("SetCurrentLevelDetails")) a->SetLevelId(levelIndex, levelId);
}

void ZorvikFramework::LogPostInstallEvent(const std::string& eventName) {
  if (auto* a = AnalyticsOf("LogPostInstallEvent")) a->LogPostInstallEvent(eventName);
}

// ---------------------------------------------------------------- back-end

::Parlen::Session* ZorvikFramework::GetCurrentSession() {
  // Asks without a warning, and gives null both when there is no session service and when the
  // service has no session. GetCurrentPlayer builds on this and turns either case into an empty
  // optional.
  auto* sessions = Service(&ZorvikFrameworkHandler::ParlenSessionService);
  return sessions ? sessions->Session() : nullptr;
}

std::optional<::Parlen::Player> ZorvikFramework::GetCurrentPlayer() {
  ::Parlen::Session* session = GetCurrentSession();
  if (!session) return std::nullopt;
  return session->GetCurrentPlayer();
}

std::optional<std::string> ZorvikFramework::GetParlenAccountId() {
  auto* sessions = Service(&ZorvikFrameworkHandler::ParlenSessionService);
  if (!sessions) Unavailable("GetParlenAccountId", "session service");
  return sessions ? sessions->GetParlenAccountId() : std::nullopt;
}

// False also covers a missing session service, which the warning in the log tells apart from a
// real answer.
bool ZorvikFramework::IsPlayerBanned() {
  auto* sessions = Service(&ZorvikFrameworkHandler::ParlenSessionService);
  if (!sessions) Unavailable("IsPlayerBanned", "session service");
  return sessions && sessions->IsPlayerBanned();
}

::Parlen::DateTimeOffset ZorvikFramework::GetBannedUntil() {
  auto* sessions = Service(&ZorvikFrameworkHandler::ParlenSessionService);
  if (!sessions) Unavailable("GetBannedUntil", "session service");
  // A default-constructed date stands for a missing service, so read it only after IsPlayerBanned
  // has answered true.
  return sessions ? sessions->GetBannedUntil() : ::Parlen::DateTimeOffset{};
}

namespace {
// Works like AdServiceOf: it warns in the name of the calling method and returns null, and the
// caller picks the empty answer that fits its return type.
Backend::IParlenAssetsService* AssetsService(const char* call) {
  auto* assets = Service(&ZorvikFrameworkHandler::ParlenAssetsService);
  if (!assets) Unavailable(call, "remote-assets service");
  return assets;
}
Backend::IParlenPlayerCommService* PlayerCommService(const char* call) {
  auto* comm = Service(&ZorvikFrameworkHandler::ParlenPlayerCommService);
  if (!comm) Unavailable(call, "player-message service");
  return comm;
}
Backend::IParlenLiveOpsCalendar* CalendarService(const char* call) {
  auto* calendar = Service(&ZorvikFrameworkHandler::ParlenLiveOpsCalendar);
  if (!calendar) Unavailable(call, "event calendar");
  return calendar;
}
}  // namespace

bool ZorvikFramework::IsAssetsReady() {
  auto* a = AssetsService("IsAssetsReady");
  return a && a->IsReady();
}

bool ZorvikFramework::IsAssetsMetaDataFetched() {
  auto* a = AssetsService("IsAssetsMetaDataFetched");
  return a && a->IsMetaDataFetched();
}

engine::Task<bool> ZorvikFramework::LoadAssetMetaDatas(Assets::MetadataCallback onSuccess,
                                                       Assets::ErrorCallback onError,
                                                       engine::CancellationToken cancellationToken) {
  auto* a = AssetsService("LoadAssetMetaDatas");
  // Without the service neither callback runs, and the failure shows only in the task's false. A
  // caller that listens to onError alone would wait forever, so the task's result has to be
  // checked too. LoadAssets and LoadAllAssets behave the same way.
  return a ? a->LoadMetaData(std::move(onSuccess), std::move(onError), std::move(cancellationToken)) : Answer(false);
}

engine::Task<bool> ZorvikFramework::LoadAssets(Assets::Names assets, Assets::LoadCallback onSuccess,
                                               Assets::ErrorCallback onError, Assets::ProgressCallback onProgress,
                                               engine::CancellationToken cancellationToken) {
  auto* a = AssetsService("LoadAssets");
  return a ? a->Load(std::move(assets), std::move(onSuccess), std::move(onError), std::move(onProgress),
                     std::move(cancellationToken))
           : Answer(false);
}

engine::Task<bool> ZorvikFramework::LoadAllAssets(Assets::LoadCallback onSuccess, Assets::ErrorCallback onError,
                                                  Assets::ProgressCallback onProgress,
                                                  engine::CancellationToken cancellationToken) {
  auto* a = AssetsService("LoadAllAssets");
  return a ? a->LoadAll(std::move(onSuccess), std::move(onError), std::move(onProgress), std::move(cancellationToken))
           : Answer(false);
}

ZorvikFramework::Assets::MetadataMap ZorvikFramework::GetAssetMetaDatas() {
  auto* a = AssetsService("GetAssetMetaDatas");
  // An empty map can mean that there is no service as well as that it holds no metadata.
  return a ? a->GetMetaData() : Assets::MetadataMap{};
}

ZorvikFramework::Assets::Names ZorvikFramework::GetAssetNames() {
  auto* a = AssetsService("GetAssetNames");
  return a ? a->GetNames() : Assets::Names{};
}

std::optional<std::string> ZorvikFramework::GetAssetPath(const std::string& assetName) {
  auto* a = AssetsService("GetAssetPath");
  return a ? a->GetPath(assetName) : std::nullopt;
}

bool ZorvikFramework::IsPlayerCommReady() {
  auto* c = PlayerCommService("IsPlayerCommReady");
  return c && c->IsReady();
}

engine::Task<> ZorvikFramework::FetchFeeds() {
  auto* c = PlayerCommService("FetchFeeds");
  return c ? c->FetchFeeds() : Nothing();
}

engine::Task<> ZorvikFramework::SyncFeeds() {
  auto* c = PlayerCommService("SyncFeeds");
  return c ? c->SyncFeeds() : Nothing();
}

engine::Task<> ZorvikFramework::SyncPlayerComm() {
  auto* c = PlayerCommService("SyncPlayerComm");
  return c ? c->Sync() : Nothing();
}

// An empty optional is the answer without a service, which keeps that case apart from an existing
// list with no names in it.
std::optional<std::vector<std::string>> ZorvikFramework::GetFeedNames() {
  auto* c = PlayerCommService("GetFeedNames");
  return c ? c->GetFeedNames() : std::nullopt;
}

std::optional<std::vector<std::shared_ptr<ZorvikFramework::PlayerComm::FeedMessage>>> ZorvikFramework::GetFeedMessages(
    const std::string& feedName) {
  auto* c = PlayerCommService("GetFeedMessages");
  return c ? c->GetFeedMessages(feedName) : std::nullopt;
}

std::optional<std::vector<std::shared_ptr<ZorvikFramework::PlayerComm::DirectMessage>>>
ZorvikFramework::GetDirectMessages() {
  auto* c = PlayerCommService("GetDirectMessages");
  return c ? c->GetDirectMessages() : std::nullopt;
}

std::shared_ptr<ZorvikFramework::PlayerComm::Feed> ZorvikFramework::GetFeed(const std::string& feedName) {
  auto* c = PlayerCommService("GetFeed");
  return c ? c->GetFeed(feedName) : nullptr;
}

bool ZorvikFramework::HasNewMessage() {
  auto* c = PlayerCommService("HasNewMessage");
  return c && c->HasNewMessage();
}

engine::Task<bool> ZorvikFramework::MarkMessageAsRead(std::shared_ptr<PlayerComm::Message> message) {
  auto* c = PlayerCommService("MarkMessageAsRead");
  return c ? c->MarkMessageAsRead(std::move(message)) : Answer(false);
}

engine::Task<bool> ZorvikFramework::ClaimMessageReward(std::shared_ptr<PlayerComm::Message> message) {
  auto* c = PlayerCommService("ClaimMessageReward");
  return c ? c->ClaimMessageReward(std::move(message)) : Answer(false);
}

engine::Task<bool> ZorvikFramework::ReportMessageViewEvent(std::shared_ptr<PlayerComm::Message> message) {
  auto* c = PlayerCommService("ReportMessageViewEvent");
  return c ? c->ReportViewEvent(std::move(message)) : Answer(false);
}

// Without a service none of the three callbacks runs, so the game should not block itself in the
// expectation of onClose.
void ZorvikFramework::ShowSurvey(std::shared_ptr<PlayerComm::Message> message, PlayerComm::Action onOpen,
                                 PlayerComm::Action onClose, PlayerComm::Action onComplete) {
  if (auto* c = PlayerCommService("ShowSurvey")) {
    c->ShowSurvey(std::move(message), std::move(onOpen), std::move(onClose), std::move(onComplete));
  }
}

bool ZorvikFramework::HasContainsSurvey(const std::shared_ptr<PlayerComm::Message>& message) {
  auto* c = PlayerCommService("HasContainsSurvey");
  return c && c->HasContainsSurvey(message);
}

engine::Task<bool> ZorvikFramework::FetchCalendar(std::optional<std::string> calendarId,
                                                  engine::CancellationToken cancellationToken) {
  auto* c = CalendarService("FetchCalendar");
  return c ? c->FetchCalendar(std::move(calendarId), std::move(cancellationToken)) : Answer(false);
}

std::map<std::string, Backend::CalendarData> ZorvikFramework::GetCalendars() {
  auto* c = CalendarService("GetCalendars");
  return c ? c->Calendars() : std::map<std::string, Backend::CalendarData>{};
}

// Without a service calendarData is left untouched, so use it only when the result is true.
bool ZorvikFramework::TryGetCalendarById(const std::string& calendarId, Backend::CalendarData& calendarData) {
  auto* c = CalendarService("TryGetCalendarById");
  return c && c->TryGetCalendarById(calendarId, calendarData);
}

// ---------------------------------------------------------------- notifications

namespace {
Notification::NotificationService* Notifications(const char* call) {
  auto* n = Service(&ZorvikFrameworkHandler::NotificationService);
  if (!n) Unavailable(call, "notification service");
  return n;
}

// Builds the text for SendNotification's log line. The ordered JSON type keeps the keys in the
// order in which they are assigned here, not sorted by name.
nlohmann::ordered_json ToJson(const Notification::IGameNotification& n) {
  // An unset number becomes JSON null instead of 0, so a missing badge can be told from a badge of
  // zero.
  auto optionalInt = [](std::optional<int> v) { return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(); };
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["Id"] = optionalInt(n.Id());
  j["Title"] = n.Title();
  j["Body"] = n.Body();
  j["Subtitle"] = n.Subtitle();
  j["Data"] = n.Data();
  j["Group"] = n.Group();
  j["BadgeNumber"] = optionalInt(n.BadgeNumber());
  j["ShouldAutoCancel"] = n.ShouldAutoCancel();
  if (auto t = n.DeliveryTime()) {
    // Whole seconds since the clock's epoch with the fraction cut off: 12.9 s is written as 12.
    j["DeliveryTime"] = std::chrono::duration_cast<std::chrono::seconds>(t->time_since_epoch()).count();
  } else {
    j["DeliveryTime"] = nullptr;
  }
  j["Scheduled"] = n.Scheduled();
  j["SmallIcon"] = n.SmallIcon();
  j["LargeIcon"] = n.LargeIcon();
  return j;
}
}  // namespace

// Returns nothing when there is no service or it cannot create a notification. Otherwise it
// returns the notification's id, which is what CancelAllNotification takes to cancel it.
std::optional<int> ZorvikFramework::SendNotification(const std::string& title, const std::string& body,
                                                     engine::WallClock::TimePoint deliveryTime,
                                                     const std::string& subTitle, std::optional<int> badgeNumber,
                                                     bool reschedule, std::optional<std::string> smallIcon,
                                                     std::optional<std::string> largeIcon) {
  auto* service = Notifications("SendNotification");
  if (!service) return std::nullopt;
  std::shared_ptr<Notification::IGameNotification> n = service->CreateNotification();
  if (!n) return std::nullopt;
  n->Title(title);
  n->Subtitle(subTitle);
  n->Body(body);
  n->Group("defaultId");
  n->DeliveryTime(deliveryTime);
  // Icons that were not given are passed on as empty strings, whereas a missing badge number is
  // not passed at all and leaves the notification's own value in place.
  n->SmallIcon(smallIcon.value_or(""));
  n->LargeIcon(largeIcon.value_or(""));
  if (badgeNumber) n->BadgeNumber(badgeNumber);
  // The reschedule flag lives on the pending entry, not on the notification, so it can be set only
  // after scheduling. When no entry comes back the flag is not stored, yet the method carries on
  // and still returns the id.
  if (auto pending = service->ScheduleNotification(n)) pending->Reschedule = reschedule;
  // Turning the notification into text can throw, for example when a title is not valid UTF-8. By
  // then it has been handed to the service, so the exception ends here and the caller still gets
  // the id.
  try {
    Common::ZorvikLog::Log(TAG, "Notification scheduled: " + ToJson(*n).dump());
  } catch (const std::exception& e) {
    Common::ZorvikLog::Log(TAG, e.what());
  }
  return n->Id();
}

// Cancels the single notification with this id, despite the name; CancelAllNotifications is the
// one that clears them all.
void ZorvikFramework::CancelAllNotification(int notificationId) {
  if (auto* n = Notifications("CancelAllNotification")) n->CancelNotification(notificationId);
}

void ZorvikFramework::CancelAllNotifications() {
  if (auto* n = Notifications("CancelAllNotifications")) n->CancelAllNotifications();
}

engine::Task<bool> ZorvikFramework::RequestAuthorization() {
  auto* n = Notifications("RequestAuthorization");
  return n ? n->RequestAuthorization() : Answer(false);
}

// ---------------------------------------------------------------- rating, icon, first open

void ZorvikFramework::ForceShowRating() {
  // Rating calls do nothing, and log nothing, while there is no rating service.
  if (auto* rating = Service(&ZorvikFrameworkHandler::RatingService)) rating->ForceShow();
}

bool ZorvikFramework::ReadyToShowRating(bool isPlayerHappy) {
  auto* rating = Service(&ZorvikFrameworkHandler::RatingService);
  return rating && rating->OnReadyToShowRating(isPlayerHappy);
}

void ZorvikFramework::SetAlternateIcon(const std::string& iconName) { engine::AppIcons::SetAlternateIconName(iconName); }

// Despite its name, firstOpenDate receives the time that has passed since the first open. It is
// set to zero first, so it holds zero whenever the result is false. The preference has to hold
// whole seconds since the Unix epoch as decimal text. A stored moment in the future still succeeds
// and gives a negative duration.
bool ZorvikFramework::TryGetTimeAfterFirstOpen(std::chrono::system_clock::duration& firstOpenDate) {
  firstOpenDate = {};
  std::string text = engine::PlayerPrefs::GetString(FirstOpenDateKey, "");
  std::string_view trimmed = Common::TextHelpers::Trim(text);
  // std::from_chars accepts a leading minus but no plus, so a single plus is removed by hand: "+5"
  // reads as 5, while "++5" is refused.
  if (!trimmed.empty() && trimmed.front() == '+') trimmed.remove_prefix(1);
  std::int64_t seconds = 0;
  auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), seconds);
  // The number has to fill the whole text. For "12x" parsing stops at the x, so end is not the end
  // of the text and the value is refused, as are empty text and numbers too large for 64 bits.
  if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) return false;
  // Beyond the calendar's range the time since then cannot be told.
  constexpr std::int64_t kFirstSecond = -62135596800;  // 0001-01-01
  constexpr std::int64_t kLastSecond = 253402300799;   // 9999-12-31 23:59:59
  if (seconds < kFirstSecond || seconds > kLastSecond) return false;
  auto now = std::chrono::duration_cast<std::chrono::seconds>(engine::WallClock::UtcNow().time_since_epoch());
  std::chrono::seconds elapsed = now - std::chrono::seconds(seconds);
  // The clock's duration may use a much finer unit than seconds, and converting a long span would
  // overflow it. With nanoseconds in 64 bits the limit is about 292 years, so a stored date in
  // year 1 passes the calendar check above but is refused here.
  constexpr auto kLimit = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::duration::max());
  if (elapsed > kLimit || elapsed < -kLimit) return false;
  firstOpenDate = std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
  return true;
}

// Counts full 24-hour periods since the first open, not calendar days: 90000 s / 86400 gives 1,
// and anything under 86400 s gives 0. The answer is -1 when the stored date is missing or
// unusable.
int ZorvikFramework::GetDayIndexAfterFirstOpen() {
  std::chrono::system_clock::duration elapsed{};
  if (!TryGetTimeAfterFirstOpen(elapsed)) return -1;
  auto days = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count() / kSecondsPerDay;
  // A first open in the future counts as day 0, which keeps -1 free to mean failure: -90000 s
  // gives -1 after the division and becomes 0. The upper cap is applied before the cast, so the
  // value fits an int.
  return days < 0 ? 0 : static_cast<int>(std::min<std::int64_t>(days, INT32_MAX));
}

// Reflects the network state the engine reports; no request is sent here, so true does not promise
// that a server will answer.
bool ZorvikFramework::HasInternetReachability() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// Puts the facade's static state back to its starting values, so one test does not see another's
// handler, flags or subscribers.
void ZorvikFramework::ResetForTests() {
  // Unsubscribes from the services, so a source that outlives the test no longer raises the
  // facade's events. It also forgets the wired sources, so the next Init subscribes even if it
  // finds the same objects.
  TheWiring().Clear();
  theHandler = nullptr;
  isRewardedSkipped = false;
  isInterstitialSkipped = false;
  isBannerLoaded = false;
  bannerHeight = 0.0f;
  warnedSettings = false;
  // Assigning fresh events drops whatever the game or a test had subscribed to the facade.
  OnApplicationPaused = {};
  OnRewardedShown = {};
  OnInterstitialShown = {};
  OnRewardedAvailabilityChanged = {};
  OnInterstitialAvailabilityChanged = {};
  OnBannerFailed = {};
  OnBannerLoaded = {};
  OnImpressionTracked = {};
}

}  // namespace RuzaduVaved::Framework
