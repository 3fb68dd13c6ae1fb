#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/firebase/FirebaseParameter.h"

namespace engine {

// The app platform's analytics. Checked as the service checks: an event name must be 1 to 40
// letters, digits or '_', start with a letter and not with "firebase_", "google_" or "ga_",
// else the event is dropped; of its parameters (names by the same rule, at most 25, text values
// of at most 100 characters) the ones that break a rule are left out. A user property name is 1
// to 24 characters by the same rule and its value at most 36 characters, else it is not set.
// While collection is off, events and properties are recorded as not collected.
class FirebaseAnalytics {
 public:
  static constexpr std::string_view kEventScreenView = "screen_view";
  static constexpr std::string_view kParameterScreenName = "screen_name";

  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters);
  static void SetUserProperty(const std::string& name, const std::string& value);
  static void SetAnalyticsCollectionEnabled(bool enabled);

  static bool analyticsCollectionEnabled();
  // The user property's value, empty when it is not set.
  static std::string userProperty(const std::string& name);
};

}  // namespace engine
