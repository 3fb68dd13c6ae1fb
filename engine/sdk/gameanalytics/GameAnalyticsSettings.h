#pragma once

#include <string>
#include <vector>

#include "engine/core/Application.h"

namespace engine {

class SdkCallLog;

// The SDK's settings object: the game and secret keys per platform, and the switches. Each
// change is recorded in the SDK's calls (the keys by their length only).
class GameAnalyticsSettings {
 public:
  struct Platform {
    RuntimePlatform platform;
    std::string gameKey;
    std::string secretKey;
  };

  explicit GameAnalyticsSettings(SdkCallLog& log) : log_(log) {}

  const std::vector<Platform>& platforms() const { return platforms_; }
  // The index of the platform's entry, or -1.
  int IndexOf(RuntimePlatform platform) const;
  void AddPlatform(RuntimePlatform platform);
  // An index outside the list logs an error and changes nothing.
  void UpdateGameKey(int index, const std::string& gameKey);
  void UpdateSecretKey(int index, const std::string& secretKey);
  void RemovePlatformAtIndex(int index);

  bool usePlayerSettingsBuildNumber() const { return buildNumber_; }
  bool submitFpsAverage() const { return fpsAverage_; }
  bool submitFpsCritical() const { return fpsCritical_; }
  bool submitErrors() const { return errors_; }
  bool infoLogBuild() const { return infoLogBuild_; }
  bool infoLogEditor() const { return infoLogEditor_; }
  void SetUsePlayerSettingsBuildNumber(bool on);
  void SetSubmitFpsAverage(bool on);
  void SetSubmitFpsCritical(bool on);
  void SetSubmitErrors(bool on);
  void SetInfoLogBuild(bool on);
  void SetInfoLogEditor(bool on);

 private:
  bool ValidIndex(int index, const char* call) const;
  void Switch(bool& field, bool on, const char* call);

  SdkCallLog& log_;
  std::vector<Platform> platforms_;
  bool buildNumber_ = false;
  bool fpsAverage_ = true;
  bool fpsCritical_ = true;
  bool errors_ = true;
  bool infoLogBuild_ = true;
  bool infoLogEditor_ = true;
};

}  // namespace engine
