/*
 * Drives the framework from injected service pointers to a running game. Injection has to come
 * before Awake, which publishes the handler to the static facade; Start then launches StartUp,
 * which awaits Initialize and wires the facade even if that sequence threw. Inside Initialize,
 * steps wrapped in their own try block may fail and only log it, while an exception anywhere else
 * abandons the remaining steps. Ad and analytics set-up branch off into a separate consent routine
 * once the ad service has been installed. The A/B tests kept in PlayerPrefs are compared with each
 * fetched rule list to report which tests began or ended.
 */
#include "framework/facade/ZorvikFrameworkHandler.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/async/Combinators.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeName.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/sdk/facebook/AudienceNetworkAdSettings.h"
#include "framework/common/IAppTrackingService.h"
#include "framework/common/ZorvikFrameworkData.h"
#include "framework/common/ZorvikLog.h"
#include "framework/common/ZorvikVersionUtils.h"
#include "framework/facade/ZorvikFramework.h"
#include "framework/notification/NotificationService.h"
#include "framework/popup/UpdatePopup.h"
#include "framework/popup/ZorvikPopupHandler.h"
#include "framework/rating/RatingService.h"
#include "framework/services/IAdService.h"
#include "framework/services/IAdServiceInstaller.h"
#include "framework/services/IFirebaseAppWrapper.h"
#include "framework/services/IFirebaseCrashlyticsWrapper.h"
#include "framework/services/IGameAnalyticsWrapper.h"
#include "framework/services/IParlenAnalyticsService.h"
#include "framework/services/IParlenAppConfiguration.h"
#include "framework/services/IParlenAssetsService.h"
#include "framework/services/IParlenHandler.h"
#include "framework/services/IParlenLiveOpsCalendar.h"
#include "framework/services/IParlenPlayerCommService.h"
#include "framework/services/IParlenPrivacyService.h"
#include "framework/services/IParlenSessionService.h"
#include "framework/services/IZorvikAnalytics.h"
#include "framework/settings/ConfigDetails.h"
#include "framework/settings/ZorvikFrameworkSettings.h"

namespace RuzaduVaved::Framework {

namespace {

constexpr const char* kLogPrefix = "[ZorvikFramework] ";

// Turns an unbound service into an exception naming it, so a null pointer never reaches the call
// that follows. Where it is used decides the cost: inside a step's try block it gives status 2,
// outside one it ends the whole sequence or routine.
template <class T>
T* Required(T* service, const char* name) {
  if (!service) throw std::runtime_error(std::string("No ") + name + " is bound in the framework's container");
  return service;
}

// The type and message of the exception in flight.
std::string CurrentExceptionText() {
  // The bare rethrow recovers the exception's type without a parameter. It needs an exception in
  // flight, so call this only from within a catch block; elsewhere the rethrow would terminate the
  // program.
  try {
    throw;
  } catch (const std::exception& e) {
    return engine::DemangledName(typeid(e)) + ": " + e.what();
  } catch (...) {
    return "unknown exception";
  }
}

// The stored A/B tests; absent or empty text is no tests, text that is no such list is no tests too.
std::vector<Settings::ConfigDetails> ReadStoredTests() {
  std::string text = engine::PlayerPrefs::GetString(ZorvikFrameworkHandler::kAbTestsKey, "");
  std::vector<Settings::ConfigDetails> stored;
  if (text.empty()) return stored;
  try {
    nlohmann::json list = nlohmann::json::parse(text);
    if (list.is_null()) return stored;
    if (!list.is_array()) throw std::invalid_argument("not a list");
    for (const auto& item : list) {
      Settings::ConfigDetails details;
      if (!item.is_object()) throw std::invalid_argument("an entry is no object");
      // A missing or null field leaves the optional empty, while a value of another type, such as
      // a number, makes get throw and so discards the whole list.
      if (auto k = item.find("Key"); k != item.end() && !k->is_null()) details.Key = k->get<std::string>();
      if (auto v = item.find("Value"); v != item.end() && !v->is_null()) details.Value = v->get<std::string>();
      stored.push_back(std::move(details));
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(kLogPrefix) + "The stored A/B tests could not be read, taken as none: " + e.what());
    // Entries read before the bad one are dropped too, so the result is the full list or nothing.
    // With nothing stored, the next rule fetch reports its tests as newly started.
    stored.clear();
  }
  return stored;
}

// Writes the format ReadStoredTests reads: an array of objects with Key and Value, where an empty
// optional becomes null and comes back as empty. The whole previous list is replaced, so an empty
// vector stores "[]".
void StoreTests(const std::vector<Settings::ConfigDetails>& tests) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& t : tests) {
    nlohmann::ordered_json item = nlohmann::ordered_json::object();
    item["Key"] = t.Key ? nlohmann::ordered_json(*t.Key) : nlohmann::ordered_json();
    item["Value"] = t.Value ? nlohmann::ordered_json(*t.Value) : nlohmann::ordered_json();
    list.push_back(std::move(item));
  }
  engine::PlayerPrefs::SetString(ZorvikFrameworkHandler::kAbTestsKey, list.dump());
}

// Passes a task's outcome, result or exception, into a completion source. Catching everything here
// means a failure surfaces at whoever awaits that source's task, not in the routine that runs this
// one.
engine::Task<> Forward(engine::Task<> task, engine::CompletionSource<> done) {
  try {
    co_await std::move(task);
    done.SetResult();
  } catch (...) {
    done.SetException(std::current_exception());
  }
}

}  // namespace

// Settings are fetched with Resolve, the services with TryResolve, so an unbound service stays
// null until a step asks for it through Required. The three wrappers are assigned directly because
// Construct has no parameters for them.
void ZorvikFrameworkHandler::InjectDependencies(engine::DiContainer& c) {
  gameAnalyticsWrapper = c.TryResolve<Analytics::IGameAnalyticsWrapper>();
  firebaseAppWrapper = c.TryResolve<Analytics::IFirebaseAppWrapper>();
  firebaseCrashlyticsWrapper = c.TryResolve<Analytics::IFirebaseCrashlyticsWrapper>();
  Construct(c.Resolve<Settings::ZorvikFrameworkSettings>(), &c, c.TryResolve<Rating::RatingService>(),
            c.TryResolve<Notification::NotificationService>(), c.TryResolve<Backend::IParlenHandler>(),
            c.TryResolve<Backend::IParlenSessionService>(), c.TryResolve<Backend::IParlenAnalyticsService>(),
            c.TryResolve<Backend::IParlenPrivacyService>(), c.TryResolve<Backend::IParlenAppConfiguration>(),
            c.TryResolve<Backend::IParlenAssetsService>(), c.TryResolve<Backend::IParlenPlayerCommService>(),
            c.TryResolve<Backend::IParlenLiveOpsCalendar>(), c.TryResolve<Analytics::IZorvikAnalytics>(),
            c.TryResolve<Popup::ZorvikPopupHandler>(), c.TryResolve<Common::IAppTrackingService>());
}

void ZorvikFrameworkHandler::Construct(
    Settings::ZorvikFrameworkSettings* frameworkSettings_, engine::DiContainer* diContainer,
    Rating::RatingService* ratingService_, Notification::NotificationService* notificationService_,
    Backend::IParlenHandler* parlenHandler_, Backend::IParlenSessionService* parlenSessionService_,
    Backend::IParlenAnalyticsService* parlenAnalyticsService_, Backend::IParlenPrivacyService* parlenPrivacyService_,
    Backend::IParlenAppConfiguration* parlenAppConfiguration_, Backend::IParlenAssetsService* parlenAssetsService_,
    Backend::IParlenPlayerCommService* parlenPlayerCommService_,
    Backend::IParlenLiveOpsCalendar* parlenLiveOpsCalendar_, Analytics::IZorvikAnalytics* zorvikAnalytics,
    Popup::ZorvikPopupHandler* zorvikPopupHandler, Common::IAppTrackingService* appTrackingService_) {
  frameworkSettings = frameworkSettings_;
  container = diContainer;
  ratingService = ratingService_;
  notificationService = notificationService_;
  parlenHandler = parlenHandler_;
  parlenSessionService = parlenSessionService_;
  parlenAnalyticsService = parlenAnalyticsService_;
  parlenPrivacyService = parlenPrivacyService_;
  parlenAppConfiguration = parlenAppConfiguration_;
  parlenAssetsService = parlenAssetsService_;
  parlenPlayerCommService = parlenPlayerCommService_;
  parlenLiveOpsCalendar = parlenLiveOpsCalendar_;
  analyticsService = zorvikAnalytics;
  popupHandler = zorvikPopupHandler;
  appTrackingService = appTrackingService_;
}

void ZorvikFrameworkHandler::Awake() {
  isInitialized = false;
  _gameLoadCompleted = false;
  engine::Object::DontDestroyOnLoad(gameObject());
  // Replaces the reporter made at construction, so a reference or sink obtained before Awake still
  // belongs to the old one and gets none of the start-up progress.
  loadingProgress = std::make_shared<ProgressReporter<float>>();
  if (frameworkSettings) Common::ZorvikLog::SetLogLevel(frameworkSettings->LogLevel);
  ZorvikFramework::frameworkHandler(this);
}

void ZorvikFrameworkHandler::Start() { engine::Run(this, StartUp()); }

engine::Task<> ZorvikFrameworkHandler::StartUp() {
  try {
    co_await Initialize();
  } catch (...) {
    // The text has to be taken while the exception is still being handled. It then goes into a new
    // runtime_error, which keeps the original type name and message in the crash report.
    std::string text = CurrentExceptionText();
    engine::Log::Info(std::string(kLogPrefix) + "ZorvikFramework Init Exception. " + text);
    TrackCrash(std::runtime_error("ZorvikFramework Init Exception. " + text));
  }
  // A gated start leaves isInitialized false and the facade unwired, and skips the load check,
  // since the game is not meant to go on behind the update popup.
  if (updateGated) co_return;
  ZorvikFramework::Init();
  isInitialized = true;
  engine::Run(this, GameLoadCheck());
}

// Without settings, or with a missing or empty latest version, the app counts as up to date, so
// lacking remote data cannot close the gate. An installed version equal to the latest compares as
// 0 and passes.
bool ZorvikFrameworkHandler::IsVersionUpToDate() const {
  const auto& latest = frameworkSettings ? frameworkSettings->LatestAppVersion() : std::optional<std::string>();
  if (!latest || latest->empty()) return true;
  return Common::ZorvikVersionUtils::CompareVersions(latest, engine::Application::version()) <= 0;
}

// Status 0 marks a step as begun, 1 as done and 2 as failed. Steps logged before the consent
// routine reach the analytics service ahead of its Init call.
void ZorvikFrameworkHandler::TrackLogProgress(const std::string& name, int status) {
  engine::Log::Debug(std::string(kLogPrefix) + "log_progress " + name + " " + std::to_string(status));
  if (analyticsService) analyticsService->TrackLogProgress(name, status);
}

void ZorvikFrameworkHandler::TrackCrash(const std::exception& exception) {
  if (analyticsService) {
    analyticsService->TrackCrash(exception);
  } else {
    engine::Log::Warning(std::string(kLogPrefix) + "No analytics hub to report: " + exception.what());
  }
}

// Deliberately no coroutine: the body runs at the call, so the work starts here and not when the
// caller awaits the result. The copy of the source given to Forward and the local one must share
// state for the returned task to finish.
engine::Task<> ZorvikFrameworkHandler::StartOwned(engine::Task<> task) {
  engine::CompletionSource<> done;
  engine::Run(this, Forward(std::move(task), done));
  return done.Task();
}

engine::Task<> ZorvikFrameworkHandler::Initialize() {
  if (isInitialized) co_return;
  auto* settings = Required(frameworkSettings, "ZorvikFrameworkSettings");

  Report(0.3f);
  // Stands outside any try block, as does the back-end handler's Init below, so a failure of
  // either ends the sequence before a session is attempted.
  Required(gameAnalyticsWrapper, "GameAnalyticsWrapper")->PrepareGameAnalytics(*settings);

  TrackLogProgress("parlen_init", 0);
  Required(parlenHandler, "ParlenHandler")->Init();
  TrackLogProgress("parlen_init", 1);

  TrackLogProgress("parlen_session", 0);
  try {
    // The wait is capped at 5 seconds; a timeout lands in the same catch as a real failure, and
    // start-up goes on without a session.
    co_await engine::WithTimeout(Required(parlenSessionService, "ParlenSessionService")->Init(), 5.0f);
    TrackLogProgress("parlen_session", 1);
  } catch (...) {
    TrackLogProgress("parlen_session", 2);
  }

  TrackLogProgress("parlen_analytics", 0);
  try {
    Required(parlenAnalyticsService, "ParlenAnalyticsService")->Init();
    TrackLogProgress("parlen_analytics", 1);
  } catch (...) {
    TrackLogProgress("parlen_analytics", 2);
  }

  TrackLogProgress("parlen_assets", 0);
  try {
    // Not awaited, so status 1 says only that loading was started. A failure that comes later does
    // not turn it into 2.
    engine::Run(this, Required(parlenAssetsService, "ParlenAssetsService")->Init());
    TrackLogProgress("parlen_assets", 1);
  } catch (...) {
    TrackLogProgress("parlen_assets", 2);
  }

  TrackLogProgress("firebase_app_init", 0);
  try {
    (void)co_await engine::WithTimeout(Required(firebaseAppWrapper, "FirebaseAppWrapper")->Init(), 5.0f);
    TrackLogProgress("firebase_app_init", 1);
  } catch (...) {
    TrackLogProgress("firebase_app_init", 2);
  }

  Report(0.6f);
  TrackLogProgress("parlen_privacy", 0);
  // This wait has neither a time limit nor a try block: start-up stays here until privacy is
  // settled, and an exception ends the sequence.
  co_await Required(parlenPrivacyService, "ParlenPrivacyService")->Init();
  TrackLogProgress("parlen_privacy", 1);

  std::vector<engine::Task<>> common;
  if (settings->HasParlenConfiguration()) {
    TrackLogProgress("parlen_appconfiguration", 0);
    bool failed = false;
    std::string failure;
    try {
      auto* configuration = Required(parlenAppConfiguration, "ParlenAppConfiguration");
      // Subscribed before Init so that rules raised while it runs are not missed.
      rulesSubscription = configuration->OnRulesFetched.Subscribe(
          [this](const std::vector<std::string>& ruleIds) { OnParlenRulesFetched(ruleIds); });
      co_await engine::WithTimeout(configuration->Init(), 10.0f);
      TrackLogProgress("parlen_appconfiguration", 1);
    } catch (...) {
      failed = true;
      failure = CurrentExceptionText();
    }
    if (failed) {
      // After a timeout the rules might still arrive late; unsubscribing keeps them from changing
      // the stored tests. The null check is needed because the missing service may be the very
      // failure caught above.
      if (parlenAppConfiguration) parlenAppConfiguration->OnRulesFetched.Unsubscribe(rulesSubscription);
      TrackLogProgress("parlen_appconfiguration", 2);
      TrackCrash(std::runtime_error("Parlen AppConfiguration Timeout or Exception. " + failure));
    }
  }

  TrackLogProgress("parlen_player_comm", 0);
  try {
    // Started now and collected for a joint wait, so messages and the calendar load side by side
    // rather than one after the other. Status 1 again means started, not finished.
    common.push_back(StartOwned(
        engine::WithTimeout(Required(parlenPlayerCommService, "ParlenPlayerCommService")->Init(), 5.0f)));
    TrackLogProgress("parlen_player_comm", 1);
  } catch (...) {
    TrackLogProgress("parlen_player_comm", 2);
  }
  if (settings->HasParlenLiveOpsCalendar()) {
    TrackLogProgress("parlen_event_calendar", 0);
    try {
      common.push_back(
          StartOwned(engine::WithTimeout(Required(parlenLiveOpsCalendar, "ParlenLiveOpsCalendar")->Init(), 5.0f)));
      TrackLogProgress("parlen_event_calendar", 1);
    } catch (...) {
      TrackLogProgress("parlen_event_calendar", 2);
    }
  }

  TrackLogProgress("parlen_common_await", 0);
  try {
    // Failures and timeouts of the collected tasks surface here as a single status 2, which does
    // not tell which one failed. The list may be empty or hold one task if a step above failed or
    // the calendar is off.
    co_await engine::WhenAll(std::move(common));
    TrackLogProgress("parlen_common_await", 1);
  } catch (...) {
    TrackLogProgress("parlen_common_await", 2);
  }

  // Must be set before OnConsentGiven below, because the consent routine hands it to the analytics
  // Init.
  _isAdvertiserTrackingEnabled = true;
  Report(0.7f);

  if (engine::SceneManager::GetActiveScene().name() == kUpdateGateScene && !IsVersionUpToDate()) {
    // Set before the popup is shown, so that StartUp still stops at the gate if the popup handler
    // is missing and Required throws.
    updateGated = true;
    TrackLogProgress("update_popup", 0);
    Required(popupHandler, "ZorvikPopupHandler")->Show<Main::Scripts::Popup::UpdatePopup>(0.0f);
    co_return;
  }

  TrackLogProgress("ads_service_install", 0);
  auto* installer = Required(container, "container")->TryResolve<Ads::Installers::IAdServiceInstaller>();
  // The installer supplies the ad service's binding, so Install has to precede Resolve. Until this
  // point adsService is null, which is why the pause handler checks it.
  container->Install(*Required(installer, "AdServiceInstaller"));
  adsService = container->Resolve<Ads::IAdService>();
  TrackLogProgress("ads_service_install", 1);

  OnConsentGiven(false, false, true, true);

  Data::ZorvikFrameworkData::SessionCount(Data::ZorvikFrameworkData::SessionCount() + 1);
  Required(analyticsService, "ZorvikAnalytics")->SetCurrentScene("Loading");

  Report(0.8f);
  Report(0.9f);

  TrackLogProgress("rating_service_init", 0);
  Required(ratingService, "RatingService")->Initialize();

  TrackLogProgress("notification_service_init", 0);
  engine::Run(this, Required(notificationService, "NotificationService")->Initialize());

  Report(1.0f);
  // Reached only when no earlier step threw and the gate stayed open.
  Data::ZorvikFrameworkData::Save();
}

void ZorvikFrameworkHandler::OnConsentGiven(bool isGdprApplicable, bool isGdprShown, bool isAdsConsentGiven,
                                            bool isAnalyticsConsentGiven) {
  (void)isGdprShown;
  // A failure ends the routine only: it goes to the log of unhandled task errors.
  engine::Run(this, ConsentRoutine(isGdprApplicable, isAdsConsentGiven, isAnalyticsConsentGiven));
}

engine::Task<> ZorvikFrameworkHandler::ConsentRoutine(bool isGdprApplicable, bool isAdsConsentGiven,
                                                      bool isAnalyticsConsentGiven) {
  // Consent is required only where GDPR applies: applicable without consent gives false, not
  // applicable gives true whatever the answer was. The start-up call passes false for applicable,
  // so both flags become true.
  _adsConsent = isAdsConsentGiven || !isGdprApplicable;
  _analyticsConsent = isAnalyticsConsentGiven || !isGdprApplicable;
  engine::Log::Info(std::string(kLogPrefix) + "Ads Consent:" + (_adsConsent ? "True" : "False"));
  engine::Log::Info(std::string(kLogPrefix) + "Analytics Consent:" + (_analyticsConsent ? "True" : "False"));

  TrackLogProgress("analytics_init", 0);
  Required(analyticsService, "ZorvikAnalytics")->Init(_analyticsConsent, _isAdvertiserTrackingEnabled);
  engine::AudienceNetworkAdSettings::SetDataProcessingOptions({});
  engine::Log::Info(std::string(kLogPrefix) + "Audience Network Advertiser Tracking enabled:" +
                    (_isAdvertiserTrackingEnabled ? "True" : "False"));
  TrackLogProgress("analytics_init", 1);

  // Consent is handed over before StartAdService, so the ad service knows it when its Init begins.
  Required(adsService, "AdService")->SetConsent(_adsConsent);
  TrackLogProgress("ads_service_init", 0);
  engine::Run(this, StartAdService());

  // Comes last, so a missing Crashlytics wrapper ends the routine only after analytics and ads
  // have been set going.
  auto* crashlytics = Required(firebaseCrashlyticsWrapper, "FirebaseCrashlyticsWrapper");
  crashlytics->InitKeys(_analyticsConsent);
  crashlytics->SetCustomKey("ZorvikFrameworkAppVersion", engine::Application::version());
  co_return;
}

// Initialises analytics alone, with the arguments as given; the stored consent flags, ads and
// Crashlytics keys are left untouched.
void ZorvikFrameworkHandler::OnGdprDoesNotApply(bool consent, bool isAdvertiserTrackingEnabled) {
  TrackLogProgress("analytics_init", 0);
  Required(analyticsService, "ZorvikAnalytics")->Init(consent, isAdvertiserTrackingEnabled);
  TrackLogProgress("analytics_init", 1);
}

engine::Task<> ZorvikFrameworkHandler::StartAdService() {
  Ads::IAdService* ads = adsService;
  co_await ads->Init(transform());
  // Hooked up only after Init has completed; if Init throws, neither subscription is made and
  // status 1 is not logged.
  ads->OnInterstitialShown.Subscribe(this, &ZorvikFrameworkHandler::CommonPause);
  ads->OnRewardedShown.Subscribe(this, &ZorvikFrameworkHandler::CommonPause);
  TrackLogProgress("ads_service_init", 1);
}

// Shared by real application pauses and full-screen ads. An ad therefore pauses the listeners and
// analytics, but not the back-end handler, the notifications or the ad service itself.
void ZorvikFrameworkHandler::CommonPause(bool paused) {
  OnApplicationPaused.Raise(paused);
  if (analyticsService) analyticsService->OnApplicationPaused(paused);
}

void ZorvikFrameworkHandler::OnApplicationPause(bool paused) {
  CommonPause(paused);
  if (adsService) adsService->OnApplicationPaused(paused);
  if (parlenHandler) parlenHandler->OnApplicationPaused(paused);
  // Inverted because this service is told about focus: paused true becomes focus false.
  if (notificationService) notificationService->OnFocusChanged(!paused);
}

void ZorvikFrameworkHandler::OnParlenRulesFetched(const std::vector<std::string>& ruleIds) {
  // Makes the handler one-shot, so a later fetch in the same run is not compared again through
  // this subscription.
  if (parlenAppConfiguration) parlenAppConfiguration->OnRulesFetched.Unsubscribe(rulesSubscription);
  rulesSubscription = {};
  std::vector<Settings::ConfigDetails> stored = ReadStoredTests();
  std::vector<Settings::ConfigDetails> current;
  for (const std::string& id : ruleIds) {
    std::size_t first = id.find('.');
    if (first == std::string::npos) continue;
    std::string key = id.substr(0, first);
    std::size_t second = id.find('.', first + 1);
    // The id is split at its first two dots and the rest is ignored: "shop.b.7" has dots at 4 and
    // 6, giving key "shop" and variant substr(5, 1) = "b". With "shop.b" the variant runs to the
    // end, and an id without a dot is skipped.
    std::string variant = id.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    auto seen = std::find_if(stored.begin(), stored.end(), [&](const Settings::ConfigDetails& d) {
      return d.Key == key && d.Value == variant;
    });
    if (seen != stored.end()) {
      // Erasing each match leaves in stored just the tests that are no longer active. With shop/a
      // stored and "shop.b" fetched, nothing matches, so shop/b is reported as started here and
      // shop/a as finished below.
      stored.erase(seen);
    } else if (analyticsService) {
      analyticsService->ABTestStartParlen(key, variant);
    }
    current.push_back(Settings::ConfigDetails{key, variant});
  }
  if (analyticsService) {
    analyticsService->SetUserProperty("HasParlenABTest", current.empty() ? 0 : 1, false);
    for (const auto& finished : stored) {
      analyticsService->ABTestFinishParlen(finished.Key.value_or(""), finished.Value.value_or(""));
    }
  }
  // The list saved is the current one, not the leftovers, so the next comparison starts from what
  // was active in this fetch.
  StoreTests(current);
}

// A reminder for the developer: the 30 seconds count from the end of start-up, and a missing call
// leads to a log entry and nothing else.
engine::Task<> ZorvikFrameworkHandler::GameLoadCheck() {
  co_await engine::Delay(kGameLoadCheckSeconds);
  if (!_gameLoadCompleted) {
    engine::Log::Error(std::string(kLogPrefix) + "YOU NEED TO CALL ZorvikFramework.GameLoadCompleted()");
  }
}

}  // namespace RuzaduVaved::Framework
