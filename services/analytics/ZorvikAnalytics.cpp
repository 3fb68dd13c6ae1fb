/*
 * Takes game, ad and test reports, shapes them into named events with JSON parameters and passes
 * them to the analytics sinks. Most reports end in one of the two TrackEvent overloads, while ad
 * actions, crashes, post-install events and log progress go to their sinks directly. A level start
 * opens a duration entry, Tick feeds the open entries while counting is on, and the level end
 * takes the newest matching entry out to fill in the played time. Init switches counting on and
 * sends the first user properties.
 */
#include "services/analytics/ZorvikAnalytics.h"

#include <chrono>

#include "engine/async/Run.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/DeviceIdentity.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/common/TextHelpers.h"
#include "framework/common/ZorvikFrameworkData.h"
#include "framework/common/ZorvikLog.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "services/analytics/DayIndexTracker.h"
#include "services/analytics/EventType.h"
#include "services/analytics/FacebookWrapper.h"
#include "services/analytics/FirebaseAnalyticsWrapper.h"
#include "services/analytics/FirebaseCrashlyticsWrapper.h"
#include "services/analytics/GameAnalyticsWrapper.h"
#include "services/parlen/ParlenAnalyticsService.h"

namespace RuzaduVaved::Framework::Analytics {

namespace {
using Common::TextHelpers;
using Common::ZorvikLog;

// Invalid UTF-8 is replaced, so writing a map to the log does not throw because of a badly encoded
// text.
std::string Dump(const ExtraParams& map) { return map.dump(-1, ' ', false, ExtraParams::error_handler_t::replace); }

// "<head>" and a line "  ***** key : value" for each member.
std::string Lines(const std::string& head, const ExtraParams& map) {
  std::string text = head;
  if (map.is_object()) {
    // A member {"placement": "shop"} adds the line "  ***** placement : shop".
    for (const auto& [key, value] : map.items()) text += "\n  ***** " + key + " : " + ParamValues::Text(value);
  }
  return text;
}

const char* ReachabilityName(engine::NetworkReachability reachability) {
  switch (reachability) {
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
      return "ReachableViaCarrierDataNetwork";
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
      return "ReachableViaLocalAreaNetwork";
    case engine::NetworkReachability::NotReachable:
      // Shares the final return, so a value outside the enum also reads as "NotReachable". The two
      // name functions below are built the same way, with "First" and "Success" as their
      // fallbacks.
      break;
  }
  return "NotReachable";
}

const char* StartTypeName(Common::StartType type) {
  switch (type) {
    case Common::StartType::Retry:
      return "Retry";
    case Common::StartType::Continue:
      return "Continue";
    case Common::StartType::First:
      break;
  }
  return "First";
}

const char* EndTypeName(Common::EndType type) {
  switch (type) {
    case Common::EndType::Fail:
      return "Fail";
    case Common::EndType::Quit:
      return "Quit";
    case Common::EndType::Skip:
      return "Skip";
    case Common::EndType::Success:
      break;
  }
  return "Success";
}

// Builds the event behind the index-and-id overloads of OnGameStarted and OnGamePlayed. The fixed
// fields are set first and the caller's extras are added last.
GameEvent LevelEvent(int levelIndex, const std::string& levelId, const char* type, const ExtraParams& extras) {
  GameEvent event(levelIndex, levelId);
  event.Progression01 = NameOf(EventType::Level);
  // The level "desert" with index 7 becomes "desert_7". Both labels must be non-empty, or
  // TrackProgression refuses the event.
  event.Progression02 = engine::Format::Apply("{0}_{1}", levelId, levelIndex);
  event.ProgressionType = type;
  // Zero means no measured time: OnGamePlayed replaces it with the time counted since the level
  // start.
  event.duration = 0.0f;
  event.attempt = 1;
  event.AddParams(extras.is_object() ? extras : ExtraParams::object(), false);
  return event;
}

// A sinks' shared copy of the caller's map; null counts as an empty one.
SharedParams Shared(const ExtraParams& parameters) {
  // The copy lets a sink hold the map after the call returns, whatever the caller then does with
  // its own. An array or a plain value also gives an empty object.
  return std::make_shared<ExtraParams>(parameters.is_object() ? parameters : ExtraParams::object());
}
}  // namespace

// Keeps the pointers without owning them, so the services must outlive this object. Only settings
// is tested for null before use; the others are dereferenced directly and must be set.
ZorvikAnalytics::ZorvikAnalytics(Framework::Settings::ZorvikFrameworkSettings* settings_,
                                 DayIndexTracker* dayIndexTracker_, Backend::ParlenAnalyticsService* parlenAnalytics_,
                                 FacebookWrapper* facebook_, GameAnalyticsWrapper* gameAnalytics_,
                                 FirebaseAnalyticsWrapper* firebaseAnalytics_,
                                 FirebaseCrashlyticsWrapper* crashlytics_)
    : settings(settings_),
      dayIndexTracker(dayIndexTracker_),
      parlenAnalytics(parlenAnalytics_),
      facebook(facebook_),
      gameAnalytics(gameAnalytics_),
      firebaseAnalytics(firebaseAnalytics_),
      crashlytics(crashlytics_) {}

std::string ZorvikAnalytics::FirstOpenTime() { return engine::PlayerPrefs::GetString(kFirstOpenTimeKey, "0"); }

void ZorvikAnalytics::FirstOpenTime(const std::string& value) { engine::PlayerPrefs::SetString(kFirstOpenTimeKey, value); }

// ---------------------------------------------------------------- regular events

void ZorvikAnalytics::Init(bool consent, bool isAdvertiserTrackingEnabled) {
  bool isNewUser = Data::ZorvikFrameworkData::IsNewUser();
  if (isNewUser) {
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(engine::WallClock::UtcNow().time_since_epoch());
    // Written only in a new user's run, so later runs read the stored value back. It has to come
    // before the custom_first_open_time property below, which would otherwise report "0" on the
    // first run.
    FirstOpenTime(std::to_string(seconds.count()));
  }
  // Keeps entries that a level start made before Init; a plain emplace would throw them away.
  if (!_durations) _durations.emplace();
  // Neither start is awaited, so the events and properties below may reach a sink whose own start
  // has not finished.
  engine::RunDetached(facebook->Init(consent, isAdvertiserTrackingEnabled));
  engine::RunDetached(gameAnalytics->Init(consent, isAdvertiserTrackingEnabled));
  if (auto due = dayIndexTracker->Initialize()) {
    for (std::size_t i = 0; i < due->size(); ++i) TrackEvent("reach_day_" + std::to_string(dayIndexTracker->DayIndex()));
  }
  // From here on Tick adds time. Levels opened earlier have entries but gain nothing until this
  // point, unless OnApplicationPaused(false) came first.
  _canCount = true;
  // Sent as a number, so its text is "1" or "0", while the boolean on the next line gives the text
  // "False".
  SetUserProperty("isNewUser", isNewUser ? 1 : 0);
  SetUserProperty("dev_mode", false);
  SetUserProperty("custom_first_open_time", FirstOpenTime());
  SetUserProperty("device_ram", engine::SystemInfo::systemMemorySize());
  std::string idfv = engine::DeviceIdentity::deviceUniqueIdentifier();
  // SetUserProperty turns only a JSON null into "null", so an empty identifier is replaced here.
  SetUserProperty("idfv", idfv.empty() ? "null" : idfv);
  CheckInternetStatus();
}

// Polled from Init and from both TrackEvent overloads, so a change of connection is noticed at the
// next event and not at the moment it happens. It reports through SetUserProperty, which does not
// call back into TrackEvent, so the two cannot recurse.
void ZorvikAnalytics::CheckInternetStatus() {
  std::string status = ReachabilityName(engine::Application::internetReachability());
  // The stored status starts out absent and so differs from any name: the first check sends the
  // property, and later ones send it only after a change.
  if (lastInternetStatus == status) return;
  SetUserProperty("internet_status", status);
  lastInternetStatus = status;
}

void ZorvikAnalytics::TrackEvent(const std::string& eventName, const ExtraParams& parameters) {
  // This check and the parameter check below only write to the log; the event still goes out with
  // what it was given.
  if (eventName.empty()) ZorvikLog::LogE(TAG, "Event name can not be null or empty!");
  // One copy serves all four sinks. The first two receive the shared pointer and can keep the map
  // alive, the other two receive a reference.
  SharedParams shared = Shared(parameters);
  for (const auto& [key, value] : shared->items()) {
    if (key.empty() || value.is_null() || ParamValues::Text(value).empty()) {
      ZorvikLog::LogE(TAG, "Event parameters can not be null or empty!");
    }
  }
  // Comes before the event, so a changed internet_status property is handed to the sinks ahead of
  // the event that noticed it.
  CheckInternetStatus();
  facebook->LogAppEvent(eventName, std::nullopt, shared);
  gameAnalytics->TrackDesignEvent(eventName, std::nullopt, shared);
  firebaseAnalytics->LogAppEvent(eventName, *shared);
  parlenAnalytics->TrackEvent(eventName, *shared);
  ZorvikLog::Log(TAG, Lines("Tracking Regular Event : " + eventName, *shared));
}

// Passes null in place of a map, so the sinks can tell an event without parameters from one with
// an empty object.
void ZorvikAnalytics::TrackEvent(const std::string& eventName) {
  if (eventName.empty()) ZorvikLog::LogE(TAG, "Event name can not be null or empty!");
  CheckInternetStatus();
  facebook->LogAppEvent(eventName, std::nullopt, nullptr);
  gameAnalytics->TrackDesignEvent(eventName, std::nullopt, nullptr);
  firebaseAnalytics->LogAppEvent(eventName);
  parlenAnalytics->TrackEvent(eventName);
  ZorvikLog::Log(TAG, "Tracking Regular Event : " + eventName);
}

// Goes round TrackEvent because the status is also the numeric value of the design event: status 2
// is sent as 2.0 there and as progress_status 2 in the map. The connection check and the parameter
// checks are therefore not run.
void ZorvikAnalytics::TrackLogProgress(const std::string& progress, int status) {
  SharedParams shared = std::make_shared<ExtraParams>(ExtraParams{{"progress_name", progress}, {"progress_status", status}});
  facebook->LogAppEvent("log_progress", std::nullopt, shared);
  gameAnalytics->TrackDesignEvent("log_progress", static_cast<float>(status), shared);
  firebaseAnalytics->LogAppEvent("log_progress", *shared);
  parlenAnalytics->TrackEvent("log_progress", *shared);
}

void ZorvikAnalytics::SetUserProperty(const std::string& property, const ParamValue& value, bool) {
  // A null is sent as the word "null", whereas SetUserProperties leaves null members out.
  ParamValue sent = value.is_null() ? ParamValue("null") : value;
  std::string text = ParamValues::Text(sent);
  firebaseAnalytics->SetUserProperty(property, text);
  crashlytics->SetCustomKey(property, text);
  // The back end gets the typed value and the two sinks above get its text: false arrives here as
  // a boolean and there as "False".
  parlenAnalytics->SetUserProperty(property, sent);
  ZorvikLog::Log(TAG, engine::Format::Apply("Setting User Property : {0}  *****  {1}", property, text));
}

void ZorvikAnalytics::SetUserProperties(const ExtraParams& userProperties, bool) {
  // Filtered once up front, so the loop, the back end and the log work from the same members.
  // Entries with an empty key or a null value are dropped without a log entry.
  ExtraParams kept = ExtraParams::object();
  if (userProperties.is_object()) {
    for (const auto& [key, value] : userProperties.items()) {
      if (!key.empty() && !value.is_null()) kept[key] = value;
    }
  }
  for (const auto& [key, value] : kept.items()) {
    std::string text = ParamValues::Text(value);
    firebaseAnalytics->SetUserProperty(key, text);
    crashlytics->SetCustomKey(key, text);
  }
  parlenAnalytics->SetUserProperties(kept);
  ZorvikLog::Log(TAG, "Setting User Properties : " + Dump(kept));
}

void ZorvikAnalytics::SetCurrentScene(const std::string& scene) {
  // The screen has its own call in this sink, so the event below goes straight to the back end.
  // Through TrackEvent it would reach the other sinks as well.
  firebaseAnalytics->SetSceneView(scene);
  ExtraParams parameters = {{"screen_name", scene}};
  parlenAnalytics->TrackEvent("screen_changed", parameters);
}

void ZorvikAnalytics::TrackCrash(const std::exception& exception) { crashlytics->LogException(exception); }

void ZorvikAnalytics::SetConsent(bool consent) {
  facebook->SetConsent(consent);
  gameAnalytics->SetConsent(consent);
  firebaseAnalytics->SetConsent(consent);
}

void ZorvikAnalytics::LogPostInstallEvent(const std::string& eventName) { parlenAnalytics->LogPostInstallEvent(eventName); }

// ---------------------------------------------------------------- levels

void ZorvikAnalytics::OnGameStarted(int levelIndex, const std::string& levelId, Common::StartType startType,
                                    const ExtraParams& extraParams) {
  // Extras that are not an object count as empty; LevelEvent sees to that.
  OnGameStarted(LevelEvent(levelIndex, levelId, StartTypeName(startType), extraParams));
}

void ZorvikAnalytics::OnGameStarted(const GameEvent& gameEvent) {
  if (gameEvent.LevelId.empty()) {
    ZorvikLog::LogE(TAG, "gameEvent can not be null or empty!");
    return;
  }
  // Set before any event is sent, so a crash reported from here on carries the new level.
  SetLevelId(gameEvent.LevelIndex, gameEvent.LevelId);
  if (settings) {
    for (const auto& reach : settings->ReachLevelEvents) {
      // Sends one event for each matching entry, so two settings entries for level 10 give
      // reach_level_10 twice.
      if (reach.LevelIndex() == gameEvent.LevelIndex) TrackEvent("reach_level_" + std::to_string(gameEvent.LevelIndex));
    }
  }
  if (!_durations) _durations.emplace();
  // Added even if the same level is already open, so a restart without an end leaves two entries.
  // OnGamePlayed then closes the later one.
  _durations->emplace_back(gameEvent.LevelIndex, gameEvent.LevelId, 0.0f);
  TrackProgression("custom_level_start", gameEvent);
}

void ZorvikAnalytics::OnGamePlayed(int levelIndex, const std::string& levelId, Common::EndType endType,
                                   const ExtraParams& extraParams) {
  OnGamePlayed(LevelEvent(levelIndex, levelId, EndTypeName(endType), extraParams));
}

// Closes a level: finds its open entry, takes the counted time from it and sends the end event. An
// end without a matching start is still sent, with the duration the caller gave or 0.
void ZorvikAnalytics::OnGamePlayed(const GameEvent& gameEvent) {
  if (gameEvent.LevelId.empty()) {
    ZorvikLog::LogE(TAG, "gameEvent can not be null or empty!");
    return;
  }
  std::optional<float> counted;
  if (_durations) {
    CustomDuration wanted(gameEvent.LevelIndex, gameEvent.LevelId);
    // Searched from the back so that the latest start of this level is the one that ends.
    for (auto it = _durations->rbegin(); it != _durations->rend(); ++it) {
      if (!it->IsEqual(wanted)) continue;
      counted = it->Duration();
      // A reverse iterator's base lies one place after its element, so it is advanced by one
      // first. With the match at index 1, it.base() is index 2 and std::next(it).base() is index
      // 1. The erase invalidates the iterators, which is why the loop must stop here.
      _durations->erase(std::next(it).base());
      break;
    }
  }
  GameEvent ended = gameEvent;
  // A positive duration from the caller wins. With 0 given and 12.5 counted the event carries
  // 12.5; with 0 given and no entry found it carries 0.
  if (ended.duration <= 0.0f) ended.duration = counted.value_or(0.0f);
  TrackProgression("custom_level_end", ended);
}

// Reports one progression twice: as a regular event to the four event sinks, then as a progression
// to the game analytics sink. Level starts and ends both pass through here.
void ZorvikAnalytics::TrackProgression(const std::string& eventName, const ProgressionEvent& progressionEvent) {
  // Without its labels an event cannot name the progression it belongs to.
  if (progressionEvent.Progression01.empty() || progressionEvent.Progression02.empty()) {
    ZorvikLog::LogE(TAG, "Progression labels can not be null or empty! " + eventName + " is not sent.");
    return;
  }
  ZorvikLog::Log(TAG, "# Progression # " + progressionEvent.ToString());
  ExtraParams parameters = ExtraParams::object();
  parameters["progression01"] = TextHelpers::ToLower(progressionEvent.Progression01);
  parameters["progression02"] = TextHelpers::ToLower(progressionEvent.Progression02);
  parameters["progression_value"] = TextHelpers::ToLower(progressionEvent.ProgressionValue());
  ExtraParams nonNumeric = progressionEvent.NonNumericEventParams();
  // Copied after the three fixed keys, so a member with one of those names replaces the
  // lower-cased value.
  for (const auto& [key, value] : nonNumeric.items()) parameters[key] = value;
  TrackEvent(eventName, parameters);
  // The label goes out in its own letter case here, unlike progression02 in the event above, and
  // without score or extra parameters.
  gameAnalytics->TrackProgressEvent(progressionEvent, progressionEvent.Progression02, std::nullopt, nullptr);
}

void ZorvikAnalytics::SetLevelId(int levelIndex, const std::string& levelId) {
  crashlytics->SetLevelIdKey(levelId);
  crashlytics->SetLevelKey(std::to_string(levelIndex));
}

void ZorvikAnalytics::Tick() {
  // Levels gain no time before counting is on or while the application is paused.
  if (!_canCount || !_durations || _durations->empty()) return;
  float delta = engine::Time::deltaTime();
  // The frame time goes to every open entry, not just the newest, so levels that are open together
  // are counted side by side.
  for (auto it = _durations->rbegin(); it != _durations->rend(); ++it) it->Tick(delta);
}

// Open entries are kept through a pause and go on from the time they had reached.
void ZorvikAnalytics::OnApplicationPaused(bool paused) { _canCount = !paused; }

// ---------------------------------------------------------------- ads

void ZorvikAnalytics::AddExtras(ExtraParams& into, const ExtraParams& extras, const char* what) {
  if (!extras.is_object()) return;
  for (const auto& [key, value] : extras.items()) {
    if (into.contains(key)) {
      ZorvikLog::LogW(TAG, std::string(what) + ": the extra parameter \"" + key + "\" is there already; it is left out");
      continue;
    }
    into[key] = value;
  }
}

// Common end of the three impression callbacks: sends custom_ad_impression to the sinks, then
// raises OnImpressionTracked, so listeners run after the event has been handed over.
void ZorvikAnalytics::TrackImpression(double revenue, const std::string& networkName, const std::string& adType,
                                      const std::string& placementName, const ExtraParams& extras) {
  ExtraParams parameters = ExtraParams::object();
  parameters["ad_type"] = adType;
  parameters["revenue"] = revenue;
  parameters["networkName"] = networkName;
  parameters["placement"] = placementName;
  AddExtras(parameters, extras, "custom_ad_impression");
  TrackEvent("custom_ad_impression", parameters);
  ImpressionData data;
  data.Revenue = revenue;
  data.NetworkName = networkName;
  data.Placement = placementName;
  // Listeners get the extras as passed in, including keys that AddExtras left out of the event.
  // MediationType is not filled in here.
  data.Extras = extras;
  data.ADType = adType;
  OnImpressionTracked.Raise(data);
}

// The ad unit id and the first placement text are ignored; ad_type comes from adType. The two
// callbacks below have no such argument and put the ad unit into ad_type instead.
void ZorvikAnalytics::OnMaxImpressionTracked(double revenue, const std::string& networkName, const std::string&,
                                             const std::string& adType, const std::string&,
                                             const std::string& placementName, const ExtraParams& extras) {
  TrackImpression(revenue, networkName, adType, placementName, extras);
}

void ZorvikAnalytics::OnIronsourceImpressionTracked(double revenue, const std::string& networkName,
                                                    const std::string& adUnit, const std::string&,
                                                    const std::string& placementName, const ExtraParams& extras) {
  TrackImpression(revenue, networkName, adUnit, placementName, extras);
}

void ZorvikAnalytics::OnParlenImpressionTracked(double revenue, const std::string& networkName,
                                                const std::string& adUnit, const std::string&,
                                                const std::string& placementName, const ExtraParams& extras) {
  TrackImpression(revenue, networkName, adUnit, placementName, extras);
}

void ZorvikAnalytics::OnPortfolioShown(const std::string& placement) {
  TrackEvent("portfolio_trigger", ExtraParams{{"placement", placement}});
}

// The overload for a placement name sends a regular event to the four sinks. The one taking
// ImpressionData sends an ad action to game analytics alone.
void ZorvikAnalytics::OnRewardedShown(const std::string& placement, const ExtraParams& extras) {
  ExtraParams parameters = {{"placement", placement}};
  AddExtras(parameters, extras, "rewarded_trigger");
  TrackEvent("rewarded_trigger", parameters);
}

// Reaches the game analytics sink only. Custom fields that are not an object, such as the default,
// are passed as a null pointer and not as an empty map; the banner, interstitial and rewarded
// handlers below rely on that default.
void ZorvikAnalytics::TrackAdEvent(Common::AdAction adAction, Common::AdType adType, const std::string& mediationType,
                                   const std::string& placement, const ExtraParams& customFields) {
  gameAnalytics->TrackAdEvent(adAction, adType, mediationType, placement,
                              customFields.is_object() ? std::make_shared<ExtraParams>(customFields) : nullptr);
}

void ZorvikAnalytics::OnBannerShow(const ImpressionData& data) {
  TrackAdEvent(Common::AdAction::Show, Common::AdType::Banner, data.MediationType, data.Placement);
}
void ZorvikAnalytics::OnBannerClick(const ImpressionData& data) {
  TrackAdEvent(Common::AdAction::Clicked, Common::AdType::Banner, data.MediationType, data.Placement);
}
void ZorvikAnalytics::OnInterstitialShown(const ImpressionData& data) {
  TrackAdEvent(Common::AdAction::Show, Common::AdType::Interstitial, data.MediationType, data.Placement);
}
void ZorvikAnalytics::OnInterstitialClicked(const ImpressionData& data) {
  TrackAdEvent(Common::AdAction::Clicked, Common::AdType::Interstitial, data.MediationType, data.Placement);
}
void ZorvikAnalytics::OnRewardedShown(const ImpressionData& data) {
  TrackAdEvent(Common::AdAction::Show, Common::AdType::RewardedVideo, data.MediationType, data.Placement);
}
void ZorvikAnalytics::OnRewardedClicked(const ImpressionData& data) {
  TrackAdEvent(Common::AdAction::Clicked, Common::AdType::RewardedVideo, data.MediationType, data.Placement);
}

// ---------------------------------------------------------------- A/B tests

void ZorvikAnalytics::ABTestStart(const std::string& key, const ParamValue& value) {
  ZorvikLog::Log(TAG, engine::Format::Apply("User Has AB Test Started: Key:{0}  Value: {1}", key, ParamValues::Text(value)));
  // The value keeps its JSON type in the event; only the log line uses its text. A null value is
  // still sent to TrackEvent, which logs an error for it.
  TrackEvent("ABTestStart", ExtraParams{{"key", key}, {"value", value}});
}

void ZorvikAnalytics::ABTestFinish(const std::string& key, const ParamValue& value) {
  ZorvikLog::Log(TAG, engine::Format::Apply("User Has AB Test Finished: Key:{0}  Value: {1}", key, ParamValues::Text(value)));
  TrackEvent("ABTestFinish", ExtraParams{{"key", key}, {"value", value}});
}

void ZorvikAnalytics::ABTestStartParlen(const std::string& abTestKey, const std::string& abTestVariant) {
  ZorvikLog::Log(TAG, engine::Format::Apply("User Has AB Test Started: Key:{0}  Value: {1}", abTestKey, abTestVariant));
  // Uses its own event name and the keys ab_test_key and ab_test_variant, so these tests stay
  // apart from those sent with key and value.
  TrackEvent("ABTestStartParlen", ExtraParams{{"ab_test_key", abTestKey}, {"ab_test_variant", abTestVariant}});
}

void ZorvikAnalytics::ABTestFinishParlen(const std::string& abTestKey, const std::string& abTestVariant) {
  ZorvikLog::Log(TAG, engine::Format::Apply("User Has AB Test Finished: Key:{0}  Value: {1}", abTestKey, abTestVariant));
  TrackEvent("ABTestFinishParlen", ExtraParams{{"ab_test_key", abTestKey}, {"ab_test_variant", abTestVariant}});
}

}  // namespace RuzaduVaved::Framework::Analytics
