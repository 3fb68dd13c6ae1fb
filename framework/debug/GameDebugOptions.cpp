/*
 * Fills the debug rows for the time scale, the preferences and the remote configuration. The
 * constructor makes the fixed rows, while AddRemoteConfigSettings builds a separate container on
 * demand, in which AddOption gives each supported config value a row of a fitting kind. Those rows
 * read through Read and write through WriteConfig, which records an override and updates the live
 * settings. remoteConfigContainer is the state these steps share: RemoveRemoteConfigSettings
 * empties the overrides and lets the container go.
 */
#include "framework/debug/GameDebugOptions.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "core/utilities/StringExtensions.h"
#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugOptions.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/common/ZorvikConfigValue.h"
#include "framework/facade/ZorvikFramework.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "framework/settings/ZorvikFrameworkSettingsRemoteConfigExtension.h"

namespace RuzaduVaved::Framework::Debug {

namespace {
using Settings::Extensions::ZorvikFrameworkSettingsRemoteConfigExtension;
using Extension = ZorvikFrameworkSettingsRemoteConfigExtension;

constexpr const char* kRemoteCategory = "RemoteConfigOptions";

// The pointer is dereferenced unchecked, so the framework must have its settings before a remote
// row is built, read or written.
Settings::ZorvikFrameworkSettings& LiveSettings() { return *ZorvikFramework::Settings(); }

// The key's current value as T, or T's zero when it is missing or of another type.
template <class T>
T Read(const std::string& key) {
  std::any value = Extension::GetConfigValue(LiveSettings(), key);
  if (const T* typed = std::any_cast<T>(&value)) return *typed;
  // A text can be boxed as a plain or as an optional string, and AddOption accepts both, so both
  // must be readable here.
  if constexpr (std::is_same_v<T, std::string>) {
    if (const auto* text = std::any_cast<std::optional<std::string>>(&value)) return text->value_or("");
  }
  return T{};
}
}  // namespace

const std::shared_ptr<GameDebugOptions>& GameDebugOptions::Instance() {
  static std::shared_ptr<GameDebugOptions> instance(new GameDebugOptions());
  return instance;
}

// The rows capture `this`, which is sound because the static in Instance() keeps the object until
// the program ends.
GameDebugOptions::GameDebugOptions() : OptionContainer("GameDebugOptions") {
  AddFloat(
      "TimeScale", [this] { return static_cast<double>(TimeScale()); },
      [this](double v) { TimeScale(static_cast<float>(v)); })
      .SetCategory("Game")
      .SetRange(0.0, 10.0)
      .SetStep(0.1);
  AddAction("ClearPreferences", [this] { ClearPreferences(); }).SetCategory("Save");
  AddAction("AddRemoteConfigSettings", [this] { AddRemoteConfigSettings(); }).SetCategory("RemoteConfig");
  AddAction("RemoveRemoteConfigSettings", [this] { RemoveRemoteConfigSettings(); }).SetCategory("RemoteConfig");
}

float GameDebugOptions::TimeScale() const { return engine::Time::timeScale(); }

void GameDebugOptions::TimeScale(float value) { engine::Time::SetTimeScale(value); }

void GameDebugOptions::ClearPreferences() {
  // This covers the framework's own keys too: with its key gone, ZorvikFrameworkData::IsNewUser()
  // is true again and SessionCount() is 0.
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::Save();
  engine::Log::Info("All player preferences are cleared!");
}

void GameDebugOptions::AddRemoteConfigSettings() {
  // A container that has rows is kept as it is. An empty one is unregistered and replaced below,
  // so a run that produced no rows can be repeated.
  if (remoteConfigContainer && !remoteConfigContainer->empty()) {
    engine::Log::Info(StringExtensions::ToColor("Remote config options already enabled!", "#E74C3C"));
    return;
  }
  if (remoteConfigContainer) engine::DebugOptions::RemoveContainer(remoteConfigContainer.get());
  remoteConfigContainer = std::make_shared<engine::OptionContainer>(kRemoteCategory);
  engine::DebugOptions::AddContainer(remoteConfigContainer);
  for (const auto& [key, value] : Extension::GetConfigValues(LiveSettings())) {
    // A value that gets no row costs only a warning, and the loop goes on with the next key.
    if (!AddOption(*remoteConfigContainer, key, value)) {
      engine::Log::Warning("Creating option for " + key + " has failed!");
    }
  }
  engine::Log::Info(StringExtensions::ToColor("Remote config options enabled!", "#1ABC9C"));
}

// Chooses the row by the exact type in the box, with no conversion: a std::int64_t, for example,
// matches no branch and gives false. The callbacks capture the key by value and not the value
// itself, so they stay usable after the caller's loop and see the current setting on each call.
bool GameDebugOptions::AddOption(engine::OptionContainer& container, const std::string& key, const std::any& value) {
  if (!value.has_value()) return false;
  const std::type_info& type = value.type();
  engine::DebugOption* option = nullptr;
  if (type == typeid(std::string) || type == typeid(std::optional<std::string>)) {
    // An any that holds an empty optional still has a value, so the check at the top does not
    // catch this case.
    if (const auto* text = std::any_cast<std::optional<std::string>>(&value); text && !*text) return false;
    option = &container.AddText(key, [key] { return Read<std::string>(key); },
                                [key](std::string v) { WriteConfig(key, v); });
  } else if (type == typeid(char)) {
    option = &container.AddText(
        key, [key] { return std::string(1, Read<char>(key)); },
        [key](std::string v) {
          // Input of another length is dropped, since the row stands for a single char: "ab"
          // leaves the setting as it was.
          if (v.size() == 1) WriteConfig(key, v);
        });
  } else if (type == typeid(int)) {
    // The row works in long long while the setting is an int, so the range is set to the 32-bit
    // limits, up to 2147483647.
    option = &container
                  .AddInt(
                      key, [key] { return static_cast<long long>(Read<int>(key)); },
                      [key](long long v) { WriteConfig(key, std::to_string(v)); })
                  .SetRange(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
  } else if (type == typeid(double)) {
    option = &container.AddFloat(key, [key] { return Read<double>(key); },
                                 [key](double v) { WriteConfig(key, engine::Invariant::ToString(v)); });
  } else if (type == typeid(float)) {
    // The panel edits a double; narrowing it to float before formatting makes the text stand for a
    // value that the setting's type can hold.
    option = &container.AddFloat(
        key, [key] { return static_cast<double>(Read<float>(key)); },
        [key](double v) { WriteConfig(key, engine::Invariant::ToString(static_cast<float>(v))); });
  } else if (type == typeid(bool)) {
    // ZorvikConfigValue compares without regard to case, so these spellings match its "true" and
    // "false" words.
    option = &container.AddBool(key, [key] { return Read<bool>(key); },
                                [key](bool v) { WriteConfig(key, v ? "True" : "False"); });
  } else {
    return false;
  }
  // The branches that make no row have returned by now, so `option` is not null here.
  option->SetCategory(kRemoteCategory).SetSortOrder(0);
  return true;
}

// The common way back for the remote rows: whatever their kind, they hand over text. It is
// recorded as an override under the key and also applied to the live settings, from which the
// row's next Read takes its value.
void GameDebugOptions::WriteConfig(const std::string& key, const std::string& text) {
  Settings::ZorvikFrameworkSettings& settings = LiveSettings();
  Extension::AddOverrideConfig(settings, key, text);
  Extension::SetConfigValueZorvik(settings, key, Config::ZorvikConfigValue(text));
}

void GameDebugOptions::RemoveRemoteConfigSettings() {
  // Without a registered container there is nothing to undo, so a repeated call returns here and
  // leaves the overrides alone.
  if (!remoteConfigContainer || !engine::DebugOptions::HasContainer(remoteConfigContainer.get())) return;
  // Empties the list of overrides; this method writes no earlier value back into the settings.
  LiveSettings().DebugOverrideValues.clear();
  remoteConfigContainer->Clear();
  engine::DebugOptions::RemoveContainer(remoteConfigContainer.get());
  // Must follow RemoveContainer, which needs the pointer. Once reset, AddRemoteConfigSettings
  // starts from nothing again.
  remoteConfigContainer.reset();
  engine::Log::Info(StringExtensions::ToColor("Remote config options disabled!", "#1ABC9C"));
}

// Replaces the value of the first entry with this key, or appends an entry if none matches, so a
// call never adds a second entry for a key. Unlike WriteConfig it touches only the override list
// and does not apply the value.
void GameDebugOptions::AddOverrideToZorvikFrameworkSettings(std::string_view key, std::string_view value) {
  auto& overrides = LiveSettings().DebugOverrideValues;
  for (auto& entry : overrides) {
    // An entry's key may be absent; testing it first skips such entries instead of dereferencing
    // nothing.
    if (entry.Key && *entry.Key == key) {
      entry.Key = std::string(key);
      entry.Value = std::string(value);
      return;
    }
  }
  overrides.push_back({std::string(key), std::string(value)});
}

void GameDebugOptions::RemoveOverrideFromZorvikFrameworkSettings(std::string_view key) {
  Extension::RemoveOverrideFromZorvikFrameworkSettings(LiveSettings(), key);
}

void GameDebugOptions::ResetForTests() {
  if (remoteConfigContainer) remoteConfigContainer->Clear();
  // Leaves an empty container that is not registered: AddRemoteConfigSettings will replace it and
  // build the rows, while RemoveRemoteConfigSettings returns at its first check.
  remoteConfigContainer = std::make_shared<engine::OptionContainer>(kRemoteCategory);
}

}  // namespace RuzaduVaved::Framework::Debug
