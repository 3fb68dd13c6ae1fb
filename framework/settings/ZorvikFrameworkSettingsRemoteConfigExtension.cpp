/*
 * Reduces a remote value to text and writes it into the settings fields that carry its key.
 * SetConfigValueObject and SetConfigValueZorvik look the key up in the index that
 * GetConfigDictionary builds from the field table, then pass the matching fields to
 * SetConfigValueText, which parses JSON itself or converts through GetSafeConfigValue and Convert.
 * GetConfigValues walks the same index in the other direction, from fields to values. The index is
 * shared static state without a lock; it describes fields, not one settings object, so it serves
 * whichever instance is passed in.
 */
#include "framework/settings/ZorvikFrameworkSettingsRemoteConfigExtension.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Invariant.h"
#include "framework/common/TextHelpers.h"
#include "framework/common/ZorvikLog.h"

namespace RuzaduVaved::Framework::Settings::Extensions {

using Common::ReflectedType;
using Common::TextHelpers;
using Common::ValueKind;
using Json = nlohmann::ordered_json;

namespace {
// Entries point at the field table's FieldInfo objects and attributes instead of copying them, so
// that table must stay in place for as long as this cache is used.
ZorvikFrameworkSettingsRemoteConfigExtension::ConfigDictionary _cachedConfigDictionary;

// The source trimmed and with every ',' read as the decimal point.
std::string NumberText(std::string_view source) { return TextHelpers::Replace(TextHelpers::Trim(source), ',', '.'); }

// Being noreturn lets the cases in Convert end on it without a return. The message, such as "'abc'
// is not an integer", ends up in the error line that GetSafeConfigValue logs.
[[noreturn]] void NotA(std::string_view what, std::string_view source) {
  throw std::invalid_argument(engine::Format::Apply("'{0}' is not {1}", source, what));
}

std::any Convert(std::string_view key, std::string_view source, const ReflectedType& type, bool& unknownType) {
  switch (type.kind) {
    case ValueKind::Text:
      return std::string(source);
    case ValueKind::Char:
      // The size counts bytes, so a character that takes several bytes in UTF-8 is refused.
      if (source.size() != 1) NotA("a single character", source);
      return source[0];
    case ValueKind::Int: {
      std::int32_t value = 0;
      if (!engine::Invariant::TryParseInt(NumberText(source), value)) NotA("an integer", source);
      return static_cast<int>(value);
    }
    case ValueKind::Float: {
      float value = 0.0f;
      if (!engine::Invariant::TryParseFloat(NumberText(source), value)) NotA("a finite float", source);
      return value;
    }
    case ValueKind::Double: {
      double value = 0.0;
      if (!engine::Invariant::TryParseDouble(NumberText(source), value)) NotA("a finite double", source);
      return value;
    }
    case ValueKind::Bool:
      // Text that matches neither pattern throws instead of counting as false, so a typo keeps the
      // field's present value.
      if (Config::ZorvikConfigValue::MatchesTruePattern(source)) return true;
      if (Config::ZorvikConfigValue::MatchesFalsePattern(source)) return false;
      throw std::invalid_argument("Config source is not a boolean value for [" + std::string(key) + "]!");
    case ValueKind::Enum: {
      // EnumNumber gets the first try. A plain integer is accepted only when EnumName knows it,
      // which keeps undefined numbers out of the field.
      if (auto number = type.EnumNumber(source)) return type.enumFromNumber(*number);
      std::int64_t number = 0;
      if (engine::Invariant::TryParseLong(source, number) && type.EnumName(number)) return type.enumFromNumber(number);
      NotA("a member of " + type.name, source);
    }
    case ValueKind::Object:
      break;
  }
  std::any value;
  std::string error;
  // With exceptions turned off, bad JSON comes back as a discarded value, which has to be tested
  // before fromJson gets to see it.
  Json json = Json::parse(source, nullptr, false);
  if (json.is_discarded() || !type.fromJson(json, value, error)) NotA("a value of " + type.name, source);
  // The conversion has succeeded here; the flag only makes GetSafeConfigValue add a warning that
  // asks for the value to be checked.
  unknownType = true;
  return value;
}
}  // namespace

// The reference returned is to the cache itself, so a forced rebuild invalidates entries and
// iterators taken from an earlier call.
const ZorvikFrameworkSettingsRemoteConfigExtension::ConfigDictionary&
ZorvikFrameworkSettingsRemoteConfigExtension::GetConfigDictionary(bool force) {
  if (force || _cachedConfigDictionary.empty()) {
    ConfigDictionary index;
    for (const auto& field : ZorvikFrameworkSettings::FieldTable().fields) {
      const auto* attribute = field.GetAttribute<Attributes::ZorvikConfigAttribute>();
      if (!attribute) continue;
      // Fields that share an Id collect under one key in table order. A write reaches all of them,
      // while GetConfigValues reports the first.
      index[attribute->Id].push_back(ConfigInfoCacheWrapper{&field, attribute});
    }
    _cachedConfigDictionary = std::move(index);
  }
  return _cachedConfigDictionary;
}

// The JSON type of the value does not decide the conversion: the number 20 and the string "20"
// both become the text "20", which is then read according to the kind of each field.
void ZorvikFrameworkSettingsRemoteConfigExtension::SetConfigValueObject(ZorvikFrameworkSettings& settings,
                                                                        std::string_view configKey,
                                                                        const Json& configValue) {
  auto text = TextForm(configValue);
  if (!text) return;
  const auto& index = GetConfigDictionary(false);
  auto it = index.find(std::string(configKey));
  if (it == index.end()) return;
  SetConfigValueText(settings, configKey, it->second, *text);
}

void ZorvikFrameworkSettingsRemoteConfigExtension::SetConfigValueZorvik(ZorvikFrameworkSettings& settings,
                                                                        std::string_view configKey,
                                                                        const Config::ZorvikConfigValue& configValue) {
  // This tests presence, not content: an empty text still goes on and can set a Text field to the
  // empty text.
  if (!configValue.value) return;
  const auto& index = GetConfigDictionary(false);
  auto it = index.find(std::string(configKey));
  if (it == index.end()) return;
  SetConfigValueText(settings, configKey, it->second, *configValue.value);
}

// Fields are handled one after another without rollback. A failed plain conversion skips that
// field and goes on, but a JSON misfit throws out of the loop, so fields earlier in the list keep
// their new value and later ones are not reached.
void ZorvikFrameworkSettingsRemoteConfigExtension::SetConfigValueText(ZorvikFrameworkSettings& settings,
                                                                      std::string_view configKey,
                                                                      const std::vector<ConfigInfoCacheWrapper>& fields,
                                                                      const std::string& text) {
  for (const auto& entry : fields) {
    const Common::FieldInfo& field = *entry.FieldInfo;
    if (entry.ZorvikConfigAttribute->IsJson) {
      // A JSON value that does not fit is the caller's error, as with any other bad JSON.
      std::any value;
      std::string error;
      Json json = Json::parse(text, nullptr, false);
      if (json.is_discarded() || !field.type->fromJson(json, value, error)) {
        throw std::invalid_argument("[" + std::string(configKey) + "]: " + (error.empty() ? "not JSON" : error));
      }
      field.set(&settings, value);
      DebugLog(std::string(configKey) + " : " + text + " => " + text);
      continue;
    }
    std::any target;
    // The setter runs only after a successful conversion, because on failure the target is empty.
    if (GetSafeConfigValue(configKey, text, target, *field.type)) field.set(&settings, target);
  }
}

ZorvikFrameworkSettingsRemoteConfigExtension::ConfigValues ZorvikFrameworkSettingsRemoteConfigExtension::GetConfigValues(
    const ZorvikFrameworkSettings& settings) {
  ConfigValues values;
  for (const auto& [key, fields] : GetConfigDictionary(false)) {
    const auto& first = fields.front();
    std::any value = first.FieldInfo->get(&settings);
    // The replace handler substitutes invalid UTF-8 in the stored texts; the default handler would
    // throw. An indent of -1 keeps the JSON on one line.
    if (first.ZorvikConfigAttribute->IsJson) value = first.FieldInfo->type->toJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    values[key] = std::move(value);
  }
  return values;
}

// Builds the values of the whole index to pick one, so call GetConfigValues once when several keys
// are needed. An empty result can mean an unknown key or an absent text.
std::any ZorvikFrameworkSettingsRemoteConfigExtension::GetConfigValue(const ZorvikFrameworkSettings& settings,
                                                                      std::string_view configKey) {
  auto values = GetConfigValues(settings);
  auto it = values.find(std::string(configKey));
  return it == values.end() ? std::any() : it->second;
}

bool ZorvikFrameworkSettingsRemoteConfigExtension::GetSafeConfigValue(std::string_view configKey,
                                                                      std::string_view configSource,
                                                                      std::any& configTarget,
                                                                      const ReflectedType& conversionType) {
  // Cleared first so that a value left from an earlier call cannot be mistaken for this result.
  configTarget.reset();
  try {
    bool unknownType = false;
    configTarget = Convert(configKey, configSource, conversionType, unknownType);
    // Done inside the try and before returning true: if the text form throws, the conversion
    // counts as failed as well and the target is emptied.
    std::string converted = conversionType.ToText(configTarget);
    if (unknownType) {
      DebugLogW(engine::Format::Apply(
          "An unknown config type detected for [{0}]! Double check if it's value is correctly set. => "
          "Source:{1} - Target:{2} - Type:{3}",
          configKey, configSource, converted, conversionType.name));
    }
    DebugLog(engine::Format::Apply("[{0}]:[{1} - {2}] - {3}", configKey, configSource, converted, conversionType.name));
    return true;
  } catch (const std::exception& e) {
    configTarget.reset();
    DebugLogE(engine::Format::Apply("[{0}]:[{1} - {2}] - {3} - Ex:{4}", configKey, configSource, "",
                                    conversionType.name, e.what()));
    DebugLogW(engine::Format::Apply("InApp default config value will be used for [{0}] => Source:{1} - Target:{2} - Type:{3}",
                                    configKey, configSource, "", conversionType.name));
    return false;
  }
}

// Changes only the override list; the settings field behind the key is not written here. An
// existing entry keeps its position and gets the new value, and entries without a key are never
// matched.
void ZorvikFrameworkSettingsRemoteConfigExtension::AddOverrideConfig(ZorvikFrameworkSettings& settings,
                                                                     std::string_view overrideKey,
                                                                     std::string_view overrideValue) {
  auto& overrides = settings.DebugOverrideValues;
  auto it = std::find_if(overrides.begin(), overrides.end(),
                         [overrideKey](const ConfigDetails& d) { return d.Key && *d.Key == overrideKey; });
  if (it != overrides.end()) {
    it->Value = std::string(overrideValue);
  } else {
    overrides.push_back(ConfigDetails{std::string(overrideKey), std::string(overrideValue)});
  }
}

void ZorvikFrameworkSettingsRemoteConfigExtension::RemoveOverrideFromZorvikFrameworkSettings(
    ZorvikFrameworkSettings& settings, std::string_view overrideKey) {
  auto& overrides = settings.DebugOverrideValues;
  // Removes every entry with this key, not just the first, and keeps the order of the rest.
  // Without a match the list stays as it is.
  overrides.erase(std::remove_if(overrides.begin(), overrides.end(),
                                 [overrideKey](const ConfigDetails& d) { return d.Key && *d.Key == overrideKey; }),
                  overrides.end());
}

std::optional<std::string> ZorvikFrameworkSettingsRemoteConfigExtension::TextForm(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
      return std::nullopt;
    case Json::value_t::string:
      // Taken without JSON quotes; dump would return them as part of the text.
      return value.get<std::string>();
    case Json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
      return std::to_string(value.get<std::int64_t>());
    // Kept apart from the signed case so that values above the int64 maximum, such as
    // 18446744073709551615, keep their digits.
    case Json::value_t::number_unsigned:
      return std::to_string(value.get<std::uint64_t>());
    case Json::value_t::number_float:
      return engine::Invariant::ToString(value.get<double>());
    default:
      return value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

void ZorvikFrameworkSettingsRemoteConfigExtension::DebugLog(std::string_view message) {
  Common::ZorvikLog::Log(TAG, message);
}
void ZorvikFrameworkSettingsRemoteConfigExtension::DebugLogW(std::string_view message) {
  Common::ZorvikLog::LogW(TAG, message);
}
void ZorvikFrameworkSettingsRemoteConfigExtension::DebugLogE(std::string_view message) {
  Common::ZorvikLog::LogE(TAG, message);
}

}  // namespace RuzaduVaved::Framework::Settings::Extensions
