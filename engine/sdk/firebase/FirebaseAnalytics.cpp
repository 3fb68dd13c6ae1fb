/*
 * Checks analytics events and user properties and records them in the log shared by the app
 * platform's classes. CheckName applies a name rule and then the reserved prefixes; the reason it
 * returns, empty for a good name, goes on to Record, which decides whether the call counts as
 * collected. A bad parameter costs only itself, while a bad event name drops the whole event.
 */
#include "engine/sdk/firebase/FirebaseAnalytics.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/sdk/common/SdkNameRule.h"
#include "engine/sdk/firebase/FirebaseState.h"

namespace engine {

namespace {

using firebase_detail::FirebaseState;
using Json = nlohmann::ordered_json;

constexpr SdkNameRule kEventRule{1, 40, "_", true};
constexpr SdkNameRule kPropertyRule{1, 24, "_", true};
constexpr std::size_t kMaxParameters = 25;
constexpr std::size_t kMaxTextLength = 100;
constexpr std::size_t kMaxPropertyLength = 36;
constexpr std::array<std::string_view, 3> kReserved = {"firebase_", "google_", "ga_"};

std::string CheckName(const SdkNameRule& rule, const std::string& name, const char* what) {
  std::string why = rule.Check(name, what);
  for (auto prefix : kReserved) {
    // rfind from position 0 matches only at the start: "google_ad" is refused and "my_google_ad"
    // passes. An earlier reason is kept.
    if (why.empty() && name.rfind(prefix, 0) == 0) why = std::string(what) + " \"" + name + "\" uses a reserved prefix";
  }
  return why;
}

void Record(const char* call, Json args, const std::string& rejected) {
  FirebaseState& s = FirebaseState::Get();
  if (!rejected.empty()) {
    args["rejected"] = rejected;
    Log::Warning("FirebaseAnalytics: " + rejected + "; not logged");
  }
  // A valid call made while collection is off is still recorded, with collected false but without
  // a rejection or a warning.
  args["collected"] = rejected.empty() && s.analyticsCollection;
  s.log.Record(call, std::move(args));
}

}  // namespace

void FirebaseAnalytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
  Json kept = Json::object();
  Json dropped = Json::array();
  for (const auto& p : parameters) {
    std::string why = CheckName(kEventRule, p.name, "parameter name");
    const auto* text = std::get_if<std::string>(&p.value);
    if (why.empty() && text && text->size() > kMaxTextLength) {
      why = "the value of \"" + p.name + "\" is longer than " + std::to_string(kMaxTextLength) + " characters";
    }
    // Counts the parameters kept so far, so those already dropped take no place: of 27 with 2
    // badly named, the other 25 all stay.
    if (why.empty() && kept.size() >= kMaxParameters)
      why = "more than " + std::to_string(kMaxParameters) + " parameters";
    if (!why.empty()) {
      dropped.push_back(p.name);
      Log::Warning("FirebaseAnalytics: " + why + "; the parameter is left out");
      continue;
    }
    kept[p.name] = std::visit([](const auto& v) { return Json(v); }, p.value);
  }
  Json args = {{"name", name}, {"parameters", kept}};
  if (!dropped.empty()) args["droppedParameters"] = dropped;
  // The event name is judged last, so the entry of a dropped event still shows its kept and
  // dropped parameters.
  Record("Analytics.LogEvent", std::move(args), CheckName(kEventRule, name, "event name"));
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  std::string why = CheckName(kPropertyRule, name, "user property name");
  if (why.empty() && value.size() > kMaxPropertyLength) {
    why = "the value of user property \"" + name + "\" is longer than " + std::to_string(kMaxPropertyLength) +
          " characters";
  }
  // A refused call leaves the property's earlier value in place. Collection being off does not
  // stop the value from being stored.
  if (why.empty()) FirebaseState::Get().userProperties[name] = value;
  Record("Analytics.SetUserProperty", {{"name", name}, {"value", value}}, why);
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  FirebaseState& s = FirebaseState::Get();
  s.analyticsCollection = enabled;
  s.log.Record("Analytics.SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

bool FirebaseAnalytics::analyticsCollectionEnabled() { return FirebaseState::Get().analyticsCollection; }

std::string FirebaseAnalytics::userProperty(const std::string& name) {
  const auto& props = FirebaseState::Get().userProperties;
  auto it = props.find(name);
  return it == props.end() ? std::string() : it->second;
}

}  // namespace engine
