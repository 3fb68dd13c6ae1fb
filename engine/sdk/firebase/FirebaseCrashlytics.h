#pragma once

#include <exception>
#include <string>

namespace engine {

// The app platform's crash reports. A non-fatal report (LogException) carries the exception's
// type and message with the custom keys, the user id and the last 64 log lines, as the service
// would send them; while collection is off it is recorded as not sent.
class FirebaseCrashlytics {
 public:
  static void SetCrashlyticsCollectionEnabled(bool enabled);
  static bool IsCrashlyticsCollectionEnabled();
  static void SetCustomKey(const std::string& key, const std::string& value);
  static void SetUserId(const std::string& identifier);
  static void Log(const std::string& message);
  static void LogException(const std::exception& exception);
};

}  // namespace engine
