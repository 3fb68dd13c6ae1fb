/*
 * Lets keys, messages and exceptions through to Crashlytics only after Init, which
 * FirebaseAppWrapper calls once the platform is ready. Nothing is stored, so what arrives earlier
 * is lost.
 */
#include "services/analytics/FirebaseCrashlyticsWrapper.h"

#include "engine/platform/DeviceIdentity.h"
#include "engine/sdk/firebase/FirebaseCrashlytics.h"

namespace RuzaduVaved::Framework::Analytics {

void FirebaseCrashlyticsWrapper::Init() {
  if (!_isEnabled || isInitialized) return;
  engine::FirebaseCrashlytics::SetCrashlyticsCollectionEnabled(true);
  isInitialized = true;
}

void FirebaseCrashlyticsWrapper::InitKeys(bool consent) {
  // Both conditions count at the moment of the call: made before Init, it has to be repeated
  // afterwards to set the user id.
  if (!isInitialized || !consent) return;
  // The answer may come later; the callback captures nothing, so it does not depend on this object
  // still being there.
  engine::DeviceIdentity::RequestAdvertisingIdentifierAsync(
      [](const std::string& advertisingId, bool, const std::string&) {
        engine::FirebaseCrashlytics::SetUserId(advertisingId);
      });
}

void FirebaseCrashlyticsWrapper::SetCustomKey(const std::string& key, const std::string& value) {
  if (isInitialized) engine::FirebaseCrashlytics::SetCustomKey(key, value);
}

void FirebaseCrashlyticsWrapper::Log(const std::string& message) {
  if (isInitialized) engine::FirebaseCrashlytics::Log(message);
}

void FirebaseCrashlyticsWrapper::LogException(const std::exception& exception) {
  if (isInitialized) engine::FirebaseCrashlytics::LogException(exception);
}

}  // namespace RuzaduVaved::Framework::Analytics
