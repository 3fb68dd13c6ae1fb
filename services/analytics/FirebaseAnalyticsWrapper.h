#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "framework/services/ExtraParams.h"

namespace RuzaduVaved::Framework::Analytics {

// The analytics hub's sink for the app platform's analytics. It keeps no queue: until the app
// wrapper has found the platform ready, every call but ListenTokenReceived does nothing. Keys
// and value texts are cut to the platform's limits with a warning; every value goes as text.
class FirebaseAnalyticsWrapper {
 public:
  static inline const std::string TAG = "FirebaseAnalyticsWrapper";
  static constexpr std::size_t KeyMaxCharLength = 40;
  static constexpr std::size_t ValueMaxCharLength = 100;

  bool IsInitialized() const { return isInitialized; }
  void IsInitialized(bool value) { isInitialized = value; }

  // A null value, or two keys equal once cut, drops the event with a warning.
  void LogAppEvent(const std::string& key, const ExtraParams& parameters);
  void LogAppEvent(const std::string& key);
  void SetUserProperty(const std::string& name, const std::string& value);
  void SetSceneView(const std::string& scene);
  void SetConsent(bool consent);
  static void ListenTokenReceived(std::function<void(const std::string&)> handler);

 private:
  bool isInitialized = false;
};

}  // namespace RuzaduVaved::Framework::Analytics
