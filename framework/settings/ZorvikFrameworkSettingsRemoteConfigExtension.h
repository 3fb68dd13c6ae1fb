#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/common/ReflectedType.h"
#include "framework/common/ZorvikConfigValue.h"
#include "framework/settings/ConfigInfoCacheWrapper.h"
#include "framework/settings/ZorvikFrameworkSettings.h"

namespace RuzaduVaved::Framework::Settings::Extensions {

// Writes remote-configuration values into the settings fields that carry their key. Keys are exact
// and case-sensitive; a key that no field carries, or an absent value, changes nothing and logs
// nothing; a value that does not convert leaves the field as it was, with one error and one warning
// line. Values are read in the invariant form (full stop as decimal point). Messages go through
// ZorvikLog under TAG. Main thread only.
class ZorvikFrameworkSettingsRemoteConfigExtension {
 public:
  static inline const std::string TAG = "RemoteConfigEx";

  using ConfigDictionary = nlohmann::ordered_map<std::string, std::vector<ConfigInfoCacheWrapper>>;
  using ConfigValues = nlohmann::ordered_map<std::string, std::any>;

  // The key index over the settings' field table, built on first use (or when forced).
  static const ConfigDictionary& GetConfigDictionary(bool force);

  // `configValue` as the back-end sends it: null (or discarded) is absent; see TextForm.
  static void SetConfigValueObject(ZorvikFrameworkSettings& settings, std::string_view configKey,
                                   const nlohmann::ordered_json& configValue);
  static void SetConfigValueZorvik(ZorvikFrameworkSettings& settings, std::string_view configKey,
                                   const Config::ZorvikConfigValue& configValue);
  // Applies the text form of a value to the given fields of one key.
  static void SetConfigValueText(ZorvikFrameworkSettings& settings, std::string_view configKey,
                                 const std::vector<ConfigInfoCacheWrapper>& fields, const std::string& text);

  // Every key, in index order, with the current value of the first field under it (a JSON-keyed
  // field as its JSON text; an absent text as an empty value).
  static ConfigValues GetConfigValues(const ZorvikFrameworkSettings& settings);
  // That key's value; an empty value for a key that no field carries.
  static std::any GetConfigValue(const ZorvikFrameworkSettings& settings, std::string_view configKey);

  // Converts `configSource` to `conversionType`; never throws.
  static bool GetSafeConfigValue(std::string_view configKey, std::string_view configSource, std::any& configTarget,
                                 const Common::ReflectedType& conversionType);

  // Keeps DebugOverrideValues in step with the overrides written by hand: one entry per key.
  static void AddOverrideConfig(ZorvikFrameworkSettings& settings, std::string_view overrideKey,
                                std::string_view overrideValue);
  static void RemoveOverrideFromZorvikFrameworkSettings(ZorvikFrameworkSettings& settings, std::string_view overrideKey);

  // The text of a remote value: a string as it is, a number in invariant form, a boolean as
  // "true"/"false", an object or array as its compact JSON; null is absent.
  static std::optional<std::string> TextForm(const nlohmann::ordered_json& value);

  static void DebugLog(std::string_view message);
  static void DebugLogW(std::string_view message);
  static void DebugLogE(std::string_view message);
};

}  // namespace RuzaduVaved::Framework::Settings::Extensions
