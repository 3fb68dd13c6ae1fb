#pragma once

#include <exception>
#include <string>
#include <tuple>

#include "framework/services/IFirebaseCrashlyticsWrapper.h"

namespace RuzaduVaved::Framework::Analytics {

// The crash reports of the app platform: custom keys, the user id and non-fatal exceptions.
// Until the app wrapper has found the platform ready every call does nothing.
class FirebaseCrashlyticsWrapper : public IFirebaseCrashlyticsWrapper {
 public:
  using Interfaces = std::tuple<IFirebaseCrashlyticsWrapper>;

  bool IsInitialized() const { return isInitialized; }

  // Switches collection on, once.
  void Init();
  // With consent, the device's advertising id (as the device answers, also on an error)
  // becomes the user id.
  void InitKeys(bool consent) override;
  void SetCustomKey(const std::string& key, const std::string& value) override;
  void SetLevelKey(const std::string& levelNumber) { SetCustomKey("levelNumber", levelNumber); }
  void SetLevelIdKey(const std::string& levelId) { SetCustomKey("levelId", levelId); }
  void Log(const std::string& message);
  void LogException(const std::exception& exception);

 private:
  bool _isEnabled = true;
  bool isInitialized = false;
};

}  // namespace RuzaduVaved::Framework::Analytics
