/*
 * Sends one app event to Facebook and gives its JSON form. Before sending, names that start with
 * "up." lose that prefix, while the JSON keeps them as they were; an SDK error is logged and not
 * thrown on.
 */
#include "services/analytics/AppEvent.h"

#include <exception>

#include "engine/sdk/facebook/Facebook.h"
#include "framework/common/TextHelpers.h"
#include "framework/common/ZorvikLog.h"
#include "services/analytics/FacebookWrapper.h"

namespace RuzaduVaved::Framework::Analytics {

namespace {
constexpr std::string_view kUserPropertyPrefix = "up.";
}

engine::SdkParameters AppEvent::SdkParameters() const {
  if (!parameters || !parameters->is_object()) return {};
  bool hasPrefixed = false;
  for (const auto& [name, value] : parameters->items()) hasPrefixed = hasPrefixed || name.starts_with(kUserPropertyPrefix);
  // Without a prefixed name the parameters skip the renaming, and names with dots stay in.
  if (!hasPrefixed) return ParamValues::ToSdk(*parameters);
  ExtraParams renamed = ExtraParams::object();
  for (const auto& [name, value] : parameters->items()) {
    std::string plain = name.starts_with(kUserPropertyPrefix) ? name.substr(kUserPropertyPrefix.size()) : name;
    // After the cut, a name with a dot is dropped and the first of two equal names wins: "up.a.b"
    // becomes "a.b" and is left out, and with "level" ahead of "up.level" the value of "level"
    // stays.
    if (Common::TextHelpers::Contains(plain, ".") || renamed.contains(plain)) continue;
    renamed[plain] = value;
  }
  return ParamValues::ToSdk(renamed);
}

void AppEvent::Track() {
  try {
    engine::Facebook::LogAppEvent(logEvent, valueToSum, SdkParameters());
  } catch (const std::exception& e) {
    Common::ZorvikLog::LogE(FacebookWrapper::TAG, e.what());
  }
}

nlohmann::ordered_json AppEvent::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["logEvent"] = logEvent;
  json["valueToSum"] = valueToSum ? nlohmann::ordered_json(*valueToSum) : nlohmann::ordered_json();
  json["parameters"] = parameters ? *parameters : nlohmann::ordered_json();
  return json;
}

}  // namespace RuzaduVaved::Framework::Analytics
