#pragma once

#include <string>
#include <tuple>

#include "engine/async/Task.h"
#include "framework/services/IFirebaseAppWrapper.h"

namespace RuzaduVaved::Framework::Analytics {

class FirebaseAnalyticsWrapper;
class FirebaseCrashlyticsWrapper;

// Checks the app platform's dependencies once in the start-up and, when they are available,
// switches the analytics and crash-report wrappers on for the run.
class FirebaseAppWrapper : public IFirebaseAppWrapper {
 public:
  using Interfaces = std::tuple<IFirebaseAppWrapper>;
  using ConstructorArgs = std::tuple<FirebaseAnalyticsWrapper*, FirebaseCrashlyticsWrapper*>;
  static inline const std::string TAG = "FirebaseAppWrapper";

  FirebaseAppWrapper(FirebaseAnalyticsWrapper* analytics, FirebaseCrashlyticsWrapper* crashlytics)
      : analytics(analytics), crashlytics(crashlytics) {}

  bool IsInitialized() const { return isInitialized; }
  // False at once when initialised already; otherwise whether the platform is ready.
  engine::Task<bool> Init() override;

 private:
  FirebaseAnalyticsWrapper* analytics;
  FirebaseCrashlyticsWrapper* crashlytics;
  bool isInitialized = false;
};

}  // namespace RuzaduVaved::Framework::Analytics
