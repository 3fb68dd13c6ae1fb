#pragma once

#include <string>

namespace RuzaduVaved::Framework::Analytics {

// What the consent routine asks of the Crashlytics wrapper.
class IFirebaseCrashlyticsWrapper {
 public:
  virtual ~IFirebaseCrashlyticsWrapper() = default;
  // With consent and Crashlytics ready, the device's advertising id becomes the user id.
  virtual void InitKeys(bool consent) = 0;
  // Nothing before Crashlytics is ready.
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

}  // namespace RuzaduVaved::Framework::Analytics
