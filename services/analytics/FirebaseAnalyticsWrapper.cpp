/*
 * Passes events, user properties, screen views and the collection switch on to Firebase, all
 * behind one flag that FirebaseAppWrapper sets. LogAppEvent checks and cuts every parameter before
 * its SDK call, so an event goes out with all of its parameters or not at all.
 */
#include "services/analytics/FirebaseAnalyticsWrapper.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Format.h"
#include "engine/sdk/firebase/FirebaseAnalytics.h"
#include "engine/sdk/firebase/FirebaseMessaging.h"
#include "framework/common/ZorvikLog.h"
#include "services/analytics/ParamValues.h"

namespace RuzaduVaved::Framework::Analytics {

namespace {
using Common::ZorvikLog;

// The limit counts bytes, not characters: a key of 40 two-byte letters has 80 bytes and keeps its
// first 20 letters.
std::string Cut(std::string text, std::size_t limit, const char* what) {
  if (text.size() <= limit) return text;
  ZorvikLog::LogW(FirebaseAnalyticsWrapper::TAG, engine::Format::Apply(std::string(what) + " Length: {0}! Limit is {1}",
                                                                       static_cast<long long>(text.size()),
                                                                       static_cast<long long>(limit)));
  text.resize(limit);
  return text;
}
}  // namespace

void FirebaseAnalyticsWrapper::LogAppEvent(const std::string& key, const ExtraParams& parameters) {
  if (!isInitialized) return;
  try {
    std::vector<engine::FirebaseParameter> sent;
    nlohmann::ordered_json logged = nlohmann::ordered_json::object();
    // Anything but a JSON object, a null included, sends the event without parameters.
    if (parameters.is_object()) {
      for (const auto& [name, value] : parameters.items()) {
        // The throw leaves the loop for the catch below, before LogEvent is reached.
        if (value.is_null()) throw std::invalid_argument("the parameter \"" + name + "\" has no value");
        std::string cutName = Cut(name, KeyMaxCharLength, "Key");
        std::string text = Cut(ParamValues::Text(value), ValueMaxCharLength, "Value");
        // The map for the log doubles as the record of names in use. Two names of 45 bytes that
        // differ only after the 40th are equal once cut, and the throw drops the whole event.
        if (logged.contains(cutName)) {
          throw std::invalid_argument("An item with the same key has already been added. Key: " + cutName);
        }
        logged[cutName] = text;
        sent.emplace_back(cutName, text);
      }
    }
    engine::FirebaseAnalytics::LogEvent(key, sent);
    // A byte cut can end inside a multi-byte character, on which dump would throw by default;
    // replace keeps the log line possible.
    ZorvikLog::Log(TAG, "LogEvent Key: " + key + ", Params: " +
                            logged.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  } catch (const std::exception& e) {
    ZorvikLog::LogW(TAG, e.what());
  }
}

void FirebaseAnalyticsWrapper::LogAppEvent(const std::string& key) {
  if (!isInitialized) return;
  try {
    engine::FirebaseAnalytics::LogEvent(key);
    ZorvikLog::Log(TAG, "LogEvent Key: " + key);
  } catch (const std::exception& e) {
    ZorvikLog::LogW(TAG, e.what());
  }
}

// Name and value go on at full length, as the two limits are applied only in LogAppEvent.
void FirebaseAnalyticsWrapper::SetUserProperty(const std::string& name, const std::string& value) {
  if (!isInitialized) return;
  engine::FirebaseAnalytics::SetUserProperty(name, value);
  ZorvikLog::Log(TAG, "SetUserProperty Key: " + name + ", Property: " + value);
}

void FirebaseAnalyticsWrapper::SetSceneView(const std::string& scene) {
  if (!isInitialized) return;
  engine::FirebaseAnalytics::LogEvent(std::string(engine::FirebaseAnalytics::kEventScreenView),
                                      {{std::string(engine::FirebaseAnalytics::kParameterScreenName), scene}});
  ZorvikLog::Log(TAG, "LogEvent Key: screen_view, Params: screen_name:" + scene);
}

// The choice is not stored: one made before initialisation has no effect later, so the call has to
// come after FirebaseAppWrapper::Init has succeeded.
void FirebaseAnalyticsWrapper::SetConsent(bool consent) {
  if (!isInitialized) return;
  engine::FirebaseAnalytics::SetAnalyticsCollectionEnabled(consent);
  ZorvikLog::Log(TAG, std::string("SetAnalyticsCollectionEnabled - ") +
                          (consent ? "Enabling Firebase analytics collection." : "Disabling Firebase analytics collection.") +
                          " Consent:" + (consent ? "True" : "False") + "!");
}

// Needs no flag, so a handler can be registered before the platform check has finished.
void FirebaseAnalyticsWrapper::ListenTokenReceived(std::function<void(const std::string&)> handler) {
  engine::FirebaseMessaging::AddTokenReceived(std::move(handler));
}

}  // namespace RuzaduVaved::Framework::Analytics
