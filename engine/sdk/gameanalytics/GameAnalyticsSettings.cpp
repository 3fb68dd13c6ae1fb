/*
 * Edits the list of platforms with their keys and the boolean switches, writing a log record
 * before each change. Entries are addressed by position: a caller can get an index from IndexOf,
 * and the key updates and the removal pass it through ValidIndex before touching the list. Because
 * recording comes first, a call with a rejected index still leaves its record.
 */
#include "engine/sdk/gameanalytics/GameAnalyticsSettings.h"

#include "engine/core/Log.h"
#include "engine/sdk/common/SdkCallLog.h"
#include "engine/sdk/gameanalytics/GameAnalytics.h"

namespace engine {

// Scans from the front, so the first entry wins when a platform was added twice. ValidIndex
// rejects the -1 given for an absent platform.
int GameAnalyticsSettings::IndexOf(RuntimePlatform platform) const {
  for (std::size_t i = 0; i < platforms_.size(); ++i) {
    if (platforms_[i].platform == platform) return static_cast<int>(i);
  }
  return -1;
}

void GameAnalyticsSettings::AddPlatform(RuntimePlatform platform) {
  log_.Record("Settings.AddPlatform", {{"platform", GameAnalytics::PlatformName(platform)}});
  // The new entry goes last with both keys empty, so its index is the list's previous size.
  platforms_.push_back({platform, {}, {}});
}

bool GameAnalyticsSettings::ValidIndex(int index, const char* call) const {
  // With two entries, 0 and 1 pass, while -1 and 2 log the error under the caller's name.
  if (index >= 0 && static_cast<std::size_t>(index) < platforms_.size()) return true;
  Log::Error(std::string("GameAnalytics: ") + call + ": no platform at index " + std::to_string(index));
  return false;
}

void GameAnalyticsSettings::UpdateGameKey(int index, const std::string& gameKey) {
  log_.Record("Settings.UpdateGameKey", {{"index", index}, {"length", gameKey.size()}});
  if (ValidIndex(index, "UpdateGameKey")) platforms_[static_cast<std::size_t>(index)].gameKey = gameKey;
}

void GameAnalyticsSettings::UpdateSecretKey(int index, const std::string& secretKey) {
  log_.Record("Settings.UpdateSecretKey", {{"index", index}, {"length", secretKey.size()}});
  if (ValidIndex(index, "UpdateSecretKey")) platforms_[static_cast<std::size_t>(index)].secretKey = secretKey;
}

void GameAnalyticsSettings::RemovePlatformAtIndex(int index) {
  log_.Record("Settings.RemovePlatformAtIndex", {{"index", index}});
  // Erasing moves the later entries down by one, so an index obtained earlier may be stale: after
  // removing 0, the entry at 2 is at 1.
  if (ValidIndex(index, "RemovePlatformAtIndex")) platforms_.erase(platforms_.begin() + index);
}

// Takes the switch by reference so that one body serves all six setters; setting the value it
// already has is recorded too.
void GameAnalyticsSettings::Switch(bool& field, bool on, const char* call) {
  log_.Record(call, {{"value", on}});
  field = on;
}

void GameAnalyticsSettings::SetUsePlayerSettingsBuildNumber(bool on) {
  Switch(buildNumber_, on, "Settings.UsePlayerSettingsBuildNumber");
}
void GameAnalyticsSettings::SetSubmitFpsAverage(bool on) { Switch(fpsAverage_, on, "Settings.SubmitFpsAverage"); }
void GameAnalyticsSettings::SetSubmitFpsCritical(bool on) { Switch(fpsCritical_, on, "Settings.SubmitFpsCritical"); }
void GameAnalyticsSettings::SetSubmitErrors(bool on) { Switch(errors_, on, "Settings.SubmitErrors"); }
void GameAnalyticsSettings::SetInfoLogBuild(bool on) { Switch(infoLogBuild_, on, "Settings.InfoLogBuild"); }
void GameAnalyticsSettings::SetInfoLogEditor(bool on) { Switch(infoLogEditor_, on, "Settings.InfoLogEditor"); }

}  // namespace engine
