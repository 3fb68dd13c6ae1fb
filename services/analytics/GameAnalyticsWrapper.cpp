/*
 * Configures the GameAnalytics SDK, starts it and routes events to it. The Track methods build an
 * event object and hand it to Send, which tracks it or keeps it in QueuedEvents until Init sends
 * that queue in order. The flag _isEnabled follows consent: while it is false, events are dropped
 * and Init does not start the SDK. PrepareGameAnalytics puts the keys into the SDK's settings and
 * so belongs before Init.
 */
#include "services/analytics/GameAnalyticsWrapper.h"

#include "engine/core/Application.h"
#include "engine/sdk/gameanalytics/GameAnalytics.h"
#include "framework/common/TextHelpers.h"
#include "framework/common/ZorvikLog.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "services/analytics/AdEvent.h"
#include "services/analytics/DesignEvent.h"
#include "services/analytics/ProgressEvent.h"

namespace RuzaduVaved::Framework::Analytics {

namespace {
using Common::ZorvikLog;

// A missing value becomes an empty string, which is then registered like any other key.
std::string Trimmed(const std::optional<std::string>& text) {
  return text ? std::string(Common::TextHelpers::Trim(*text)) : std::string();
}

void Register(engine::GameAnalyticsSettings& sdk, engine::RuntimePlatform platform, const std::string& gameKey,
              const std::string& secretKey) {
  // Adding only a missing platform keeps repeated calls from making a second entry. The index is
  // looked up again afterwards, as the first search found none for a new platform.
  if (sdk.IndexOf(platform) < 0) sdk.AddPlatform(platform);
  int index = sdk.IndexOf(platform);
  sdk.UpdateGameKey(index, gameKey);
  sdk.UpdateSecretKey(index, secretKey);
}
}  // namespace

void GameAnalyticsWrapper::PrepareGameAnalytics(const Framework::Settings::ZorvikFrameworkSettings& settings) {
  ZorvikLog::Log(TAG, "Preparing GameAnalytics!");
  std::string gameKey = Trimmed(settings.GameAnalyticsKeys.GameKey.Value());
  std::string secretKey = Trimmed(settings.GameAnalyticsKeys.SecretKey.Value());
  engine::GameAnalyticsSettings& sdk = engine::GameAnalytics::SettingsGA();
  Register(sdk, engine::RuntimePlatform::IPhonePlayer, gameKey, secretKey);
  // The iOS entry above is written on every platform, but the Android one stays only on Android;
  // elsewhere an entry already in the settings is removed.
  if (engine::Application::platform() == engine::RuntimePlatform::Android) {
    Register(sdk, engine::RuntimePlatform::Android, gameKey, secretKey);
  } else if (int index = sdk.IndexOf(engine::RuntimePlatform::Android); index >= 0) {
    sdk.RemovePlatformAtIndex(index);
  }
  sdk.SetUsePlayerSettingsBuildNumber(true);
  // The frame-rate and error reports stay off until SetConsent(true) turns them on. Running this
  // method after that call would switch them off again.
  sdk.SetSubmitFpsAverage(false);
  sdk.SetSubmitFpsCritical(false);
  sdk.SetSubmitErrors(false);
  sdk.SetInfoLogBuild(false);
  sdk.SetInfoLogEditor(false);
}

engine::Task<bool> GameAnalyticsWrapper::Init(bool consent, bool isAdvertiserTrackingEnabled) {
  _consent = consent;
  _isAdvertiserTrackingEnabled = isAdvertiserTrackingEnabled;
  // Comes before the start so that the test below sees the new _isEnabled and a refusal clears the
  // queue instead of having it sent. After Init(false), a later SetConsent(true) only lets events
  // queue; it takes another Init to start the SDK and send them.
  SetConsent(consent);
  if (_isEnabled && !_isInitialized) {
    engine::GameAnalytics::SubscribeMaxImpressions();
    engine::GameAnalytics::Initialize();
    ZorvikLog::Log(TAG, "GameAnalytics initialized, tracking pending events: " + std::to_string(QueuedEvents.size()));
    while (!QueuedEvents.empty()) {
      std::unique_ptr<GameAnalyticsEvent> event = std::move(QueuedEvents.front());
      QueuedEvents.pop_front();
      event->Track();
    }
    // Set only once the queue is empty: an event that reaches Send while the loop runs still joins
    // the end of the queue and goes out in the same loop, behind the older ones.
    _isInitialized = true;
    co_return true;
  }
  // After an earlier start this gives true even when consent has just been refused.
  co_return _isInitialized;
}

void GameAnalyticsWrapper::Send(std::unique_ptr<GameAnalyticsEvent> event, const char* kind) {
  if (!_isEnabled) return;
  // Taken before Track, which may rewrite the event: a design field "up.age" is logged under that
  // name, while the SDK receives "age".
  std::string json = event->ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  if (_isInitialized) {
    ZorvikLog::Log(TAG, std::string("GameAnalytics event sent => ") + kind + ":" + json);
    event->Track();
  } else {
    ZorvikLog::Log(TAG, std::string("GameAnalytics event queued => ") + kind + ":" + json);
    QueuedEvents.push_back(std::move(event));
  }
}

void GameAnalyticsWrapper::TrackDesignEvent(const std::string& eventName, std::optional<float> eventValue,
                                            SharedParams extraParams) {
  // Send makes the same test; this one spares building an event that would be dropped.
  if (!_isEnabled) return;
  Send(std::make_unique<DesignEvent>(eventName, eventValue, std::move(extraParams)), "DesignEvent");
}

void GameAnalyticsWrapper::TrackProgressEvent(const ProgressionEvent& progressionEvent, const std::string& progress,
                                              std::optional<int> score, SharedParams extraParams) {
  if (!_isEnabled) return;
  Send(std::make_unique<ProgressEvent>(ConvertToGAProgressionStatus(progressionEvent), progress, score,
                                       std::move(extraParams)),
       "ProgressEvent");
}

void GameAnalyticsWrapper::TrackAdEvent(Common::AdAction adAction, Common::AdType adType,
                                        const std::string& mediationType, const std::string& placement,
                                        SharedParams customFields) {
  if (!_isEnabled) return;
  Send(std::make_unique<AdEvent>(adAction, adType, mediationType, placement, std::move(customFields)), "AdEvent");
}

void GameAnalyticsWrapper::SetConsent(bool consent) {
  _consent = consent;
  _isEnabled = consent;
  // Events queued before a refusal are gone for good, and a later consent starts with an empty
  // queue.
  if (!consent) QueuedEvents.clear();
  engine::GameAnalyticsSettings& sdk = engine::GameAnalytics::SettingsGA();
  sdk.SetSubmitFpsAverage(consent);
  sdk.SetSubmitFpsCritical(consent);
  sdk.SetSubmitErrors(consent);
  ZorvikLog::Log(TAG, std::string(consent ? "Enabling GameAnalytics." : "Disabling GameAnalytics.") +
                          " Consent:" + (consent ? "True" : "False") + "!");
}

// Several types share one status: "Quit" counts as Fail and "Skip" as Complete. Any other text, an
// empty one included, gives Start, and as the comparison is case-sensitive, "fail" does too.
engine::GAProgressionStatus GameAnalyticsWrapper::ConvertToGAProgressionStatus(const ProgressionEvent& event) {
  const std::string& type = event.ProgressionType;
  if (type == "Fail" || type == "Quit") return engine::GAProgressionStatus::Fail;
  if (type == "Success" || type == "Skip") return engine::GAProgressionStatus::Complete;
  return engine::GAProgressionStatus::Start;
}

}  // namespace RuzaduVaved::Framework::Analytics
