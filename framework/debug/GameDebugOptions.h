#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/debug/OptionContainer.h"

namespace RuzaduVaved::Framework::Debug {

// The framework's "Game", "Save" and "RemoteConfig" rows of the debug panel. On demand it adds
// one row per remote-configuration key ("RemoteConfigOptions"): a row's write overrides the live
// settings until the game ends or remote configuration writes the key again; nothing is saved.
class GameDebugOptions : public engine::OptionContainer {
 public:
  static const std::shared_ptr<GameDebugOptions>& Instance();

  float TimeScale() const;
  void TimeScale(float value);
  // Deletes every preference, the framework's own facts included.
  void ClearPreferences();
  void AddRemoteConfigSettings();
  void RemoveRemoteConfigSettings();

  static void AddOverrideToZorvikFrameworkSettings(std::string_view key, std::string_view value);
  static void RemoveOverrideFromZorvikFrameworkSettings(std::string_view key);

  // The remote-configuration rows while they are on the panel, else empty or null.
  static const std::shared_ptr<engine::OptionContainer>& RemoteConfigContainer() { return remoteConfigContainer; }
  static void ResetForTests();

 private:
  GameDebugOptions();
  // Writes a value's text as an override and into every field of the key.
  static void WriteConfig(const std::string& key, const std::string& text);
  static bool AddOption(engine::OptionContainer& container, const std::string& key, const std::any& value);

  static inline std::shared_ptr<engine::OptionContainer> remoteConfigContainer =
      std::make_shared<engine::OptionContainer>("RemoteConfigOptions");
};

}  // namespace RuzaduVaved::Framework::Debug
