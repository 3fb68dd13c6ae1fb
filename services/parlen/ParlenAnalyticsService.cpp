/*
 * Holds the user properties in memory, hands each change to the session as profile fields and
 * stores the session's resulting text in PlayerPrefs. Init creates the analytics client, reads
 * that text back, adds missing default properties and sends the merged set to the session.
 * TrackEvent copies the properties into the event before sending it. Events are dropped while
 * there is no client, that is before Init succeeds and after Dispose, but property changes are
 * still kept in memory.
 */
#include "services/parlen/ParlenAnalyticsService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/platform/PlayerPrefs.h"
#include "framework/common/ZorvikLog.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "services/parlen/ParlenSessionService.h"

namespace RuzaduVaved::Framework::Backend {

namespace {
using Common::ZorvikLog;

// Strings go out without JSON quotes. For other values the replace handler puts a substitute
// character for invalid UTF-8, where dump would otherwise throw and a log line could break the
// tracking.
std::string Text(const nlohmann::ordered_json& value) {
  return value.is_string() ? value.get<std::string>()
                           : value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Lines(const std::string& head, const nlohmann::ordered_json& map) {
  std::string text = head;
  if (map.is_object()) {
    for (const auto& [key, value] : map.items()) text += "\n  ***** " + key + " : " + Text(value);
  }
  return text;
}
}  // namespace

ParlenAnalyticsService::ParlenAnalyticsService(ParlenSessionService* sessionService_,
                                               Settings::ZorvikFrameworkSettings* settings_)
    : sessionService(sessionService_), settings(settings_) {}

ParlenAnalyticsService::~ParlenAnalyticsService() = default;

void ParlenAnalyticsService::Init() {
  try {
    ::Parlen::Session* session = sessionService ? sessionService->Session() : nullptr;
    if (!session) throw std::logic_error("there is no back-end session");
    analytics = std::make_unique<::Parlen::Analytics>(*session);

    std::string saved = engine::PlayerPrefs::GetString(kProfileFieldsKey, "");
    ZorvikLog::Log(TAG, "Saved Profile Fields " + saved);
    ExtraParams fields = ExtraParams::object();
    try {
      // Empty text is not valid JSON and parse would throw, so it is read as an object without
      // members.
      fields = ExtraParams::parse(saved.empty() ? "{}" : saved);
      if (!fields.is_object()) throw std::invalid_argument("the cache holds no JSON object");
    } catch (const std::exception& e) {
      // An unreadable cache would silence the back-end sink for every later run: start empty.
      ZorvikLog::LogW(TAG, std::string("The saved profile fields cannot be read, starting without them: ") + e.what());
      fields = ExtraParams::object();
    }
    ZorvikLog::Log(TAG, "Deserialized Profile Fields Dict Count:" + std::to_string(fields.size()));
    if (settings) {
      for (const auto& property : settings->DefaultUserProperties) {
        // Only missing keys are added, so a value saved in an earlier run wins over the default.
        if (property.UserPropertyKey && !fields.contains(*property.UserPropertyKey)) fields[*property.UserPropertyKey] = "";
      }
    }
    // Runs after the merge because it replaces userProperties as a whole and writes the cache
    // anew.
    SetProfileFields(fields);
    ZorvikLog::Log(TAG, "Account Id : " + sessionService->GetParlenAccountId().value_or(""));
  } catch (const std::exception& e) {
    // Leaves IsActive() false and TrackEvent without effect after a failed Init, even when the
    // client itself had been made.
    analytics.reset();
    ZorvikLog::LogE(TAG, std::string("Failed to initialize Parlen Analytics: ") + e.what());
    throw;
  }
}

void ParlenAnalyticsService::StoreProfileFields() {
  ::Parlen::Session* session = sessionService ? sessionService->Session() : nullptr;
  if (!session) return;
  // The cache takes the session's own text, not userProperties, so it holds what the session
  // reports after the change.
  std::string text = session->GetProfileFieldsAsJsonString();
  engine::PlayerPrefs::SetString(kProfileFieldsKey, text);
  ZorvikLog::Log(TAG, "Current Profile Fields : " + text);
}

void ParlenAnalyticsService::SetProfileFields(const ExtraParams& param) {
  // Anything but an object becomes an empty object: userProperties must stay one for the key
  // access in SetProfileField and the loop in TrackEvent.
  userProperties = param.is_object() ? param : ExtraParams::object();
  if (::Parlen::Session* session = sessionService ? sessionService->Session() : nullptr) {
    session->SetProfileFields(userProperties);
    StoreProfileFields();
  }
}

void ParlenAnalyticsService::SetProfileField(const std::string& property, const ParamValue& value) {
  userProperties[property] = value;
  if (::Parlen::Session* session = sessionService ? sessionService->Session() : nullptr) {
    session->SetProfileField(property, value);
    StoreProfileFields();
  }
}

void ParlenAnalyticsService::TrackEvent(const std::string& eventName, ExtraParams& parameter) {
  if (!analytics) return;
  if (!parameter.is_object()) parameter = ExtraParams::object();
  for (const auto& [key, value] : userProperties.items()) {
    // The list holds bare names, so the test has to come before the prefix is added.
    if (std::find(ParametersBlackList.begin(), ParametersBlackList.end(), key) != ParametersBlackList.end()) continue;
    // A user property "level" of 7 arrives as "up.level" : 7 and overwrites a parameter already
    // under that name.
    parameter["up." + key] = value;
  }
  analytics->Log(eventName, parameter);
  ZorvikLog::Log(TAG, Lines("Tracking Parlen Event : " + eventName, parameter));
}

void ParlenAnalyticsService::TrackEvent(const std::string& eventName) {
  // The other overload writes into its argument, so it needs a named object to bind to.
  ExtraParams parameter = ExtraParams::object();
  TrackEvent(eventName, parameter);
}

void ParlenAnalyticsService::LogPostInstallEvent(const std::string& eventName) {
  if (analytics) analytics->LogPostInstallEvent(eventName);
}

void ParlenAnalyticsService::Dispose() {
  if (analytics) analytics->Dispose();
  analytics.reset();
}

}  // namespace RuzaduVaved::Framework::Backend
