/*
 * Drives the path by which remote configuration values reach the settings. A key is looked up in a
 * table of fields, the source text is converted to the field's type, and the field changes just
 * when that succeeds; otherwise it keeps its value and the log records why. JSON values first
 * become text and then take the same route. The fixture captures the log, since many outcomes show
 * up there and not in the field.
 */
#include "framework/settings/ZorvikFrameworkSettingsRemoteConfigExtension.h"

#include <gtest/gtest.h>

#include "framework/common/ZorvikLog.h"
#include "tests/support/LogCapture.h"

namespace {

using RuzaduVaved::Framework::Common::ZorvikLog;
using RuzaduVaved::Framework::Common::ZorvikLogLevel;
using RuzaduVaved::Framework::Config::ZorvikConfigValue;
using RuzaduVaved::Framework::Settings::AuthorizationTypeEnum;
using RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;
using Remote = RuzaduVaved::Framework::Settings::Extensions::ZorvikFrameworkSettingsRemoteConfigExtension;
using Json = nlohmann::ordered_json;

class RemoteConfigTest : public ::testing::Test {
 protected:
  RemoteConfigTest() {
    // Log state is static and shared between tests, so it is reset before and after each one. The
    // DEBUG level is set because the tests read Info lines as well as warnings and errors.
    ZorvikLog::ResetForTests();
    ZorvikLog::SetLogLevel(ZorvikLogLevel::DEBUG);
  }
  ~RemoteConfigTest() override { ZorvikLog::ResetForTests(); }

  // The text of the field under `key`.
  static std::string Current(const ZorvikFrameworkSettings& s, const std::string& key) {
    // Uses the first field registered under the key. An unknown key makes at() throw, so this
    // helper is just for keys that exist.
    const auto& field = *Remote::GetConfigDictionary(false).at(key).front().FieldInfo;
    return field.type->ToText(Remote::GetConfigValue(s, key));
  }
  // Messages of exactly this level, in the order they were logged.
  std::vector<std::string> Lines(engine::LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : log.entries()) {
      if (e.level == level) out.push_back(e.message);
    }
    return out;
  }

  // As a member it is built before the constructor body runs and destroyed after the destructor
  // body, so it spans both resets.
  duz::test::LogCapture log;
};

TEST_F(RemoteConfigTest, ConversionByFieldType) {
  struct Row {
    const char* key;
    const char* source;
    const char* expected;  // the field's text afterwards
    // False means the text is refused: the field keeps its default, and one error and one warning
    // are logged.
    bool converts;
  };
  // Boolean words ignore case but not spaces, and an empty text is false. Floats accept a comma as
  // the decimal sign, so "0,85" is 0.85, while "1e39" is beyond the float range. Whole numbers
  // allow outer spaces but no fraction or thousands comma, and 3000000000 exceeds the int maximum
  // of 2147483647. Enum names must match in case; a number works if it is a known value.
  const Row rows[] = {
      {"autoShowBanner", "yes", "true", true},        {"autoShowBanner", "ON", "true", true},
      {"autoShowBanner", "1", "true", true},          {"autoShowBanner", "True", "true", true},
      {"isAdsEnabled", "off", "false", true},         {"isAdsEnabled", "N", "false", true},
      {"isAdsEnabled", "0", "false", true},           {"isAdsEnabled", "False", "false", true},
      {"isAdsEnabled", "", "false", true},            {"autoShowBanner", "2", "true", false},
      {"isAdsEnabled", "maybe", "true", false},       {"isAdsEnabled", " false", "true", false},
      {"StoreCut", "0,85", "0.85", true},             {"StoreCut", " 0.9 ", "0.9", true},
      {"StoreCut", "NaN", "0.85", false},             {"StoreCut", "Infinity", "0.85", false},
      {"StoreCut", "1e39", "0.85", false},            {"QualityUpdateInterval", " 300 ", "300", true},
      {"QualityUpdateInterval", "-7", "-7", true},    {"QualityUpdateInterval", "300.0", "300", false},
      {"QualityUpdateInterval", "1,000", "300", false}, {"QualityUpdateInterval", "3000000000", "300", false},
      {"AuthorizationType", "Manual", "Manual", true}, {"AuthorizationType", "0", "Manual", true},
      {"AuthorizationType", "autowithsession", "AutoWithSession", false},
      {"AuthorizationType", "7", "AutoWithSession", false},
      {"activeGameSetup", "  spaced  ", "  spaced  ", true},
      {"latestAppVersion", "", "", true},
  };
  for (const auto& row : rows) {
    // Fresh settings for each row, so a refused text shows the default and not what an earlier row
    // left behind.
    ZorvikFrameworkSettings s;
    log.Clear();
    Remote::SetConfigValueZorvik(s, row.key, ZorvikConfigValue(row.source));
    EXPECT_EQ(Current(s, row.key), row.expected) << row.key << " <- '" << row.source << "'";
    // The field text alone cannot prove a conversion: autoShowBanner already starts as true, so
    // for "yes" it is the missing error that shows the text was understood.
    EXPECT_EQ(Lines(engine::LogLevel::Error).size(), row.converts ? 0u : 1u) << row.key << " <- '" << row.source << "'";
    EXPECT_EQ(Lines(engine::LogLevel::Warning).size(), row.converts ? 0u : 1u) << row.key << " <- '" << row.source << "'";
  }
  ZorvikFrameworkSettings s;
  Remote::SetConfigValueZorvik(s, "AuthorizationType", ZorvikConfigValue("1"));
  EXPECT_EQ(s.AuthorizationType(), AuthorizationTypeEnum::AutoWithSession);
  // The key differs from the field's name: "autoShowBanner" writes the field maxAutoShowBanner.
  Remote::SetConfigValueZorvik(s, "autoShowBanner", ZorvikConfigValue("off"));
  EXPECT_FALSE(s.AutoShowBanner());
  EXPECT_FALSE(s.MaxAutoShowBanner()) << "both names read the one field";
}

TEST_F(RemoteConfigTest, MessagesNameTheKeySourceValueAndType) {
  ZorvikFrameworkSettings s;
  Remote::SetConfigValueZorvik(s, "autoShowBanner", ZorvikConfigValue("maybe"));
  Remote::SetConfigValueZorvik(s, "DrawScale", ZorvikConfigValue("2,5"));
  // The brackets hold the source, a dash and the converted value. Nothing was converted here, so
  // the part after the dash is empty.
  EXPECT_EQ(Lines(engine::LogLevel::Error),
            std::vector<std::string>{"[Zorvik/RemoteConfigEx]: [autoShowBanner]:[maybe - ] - bool - Ex:Config source is "
                                     "not a boolean value for [autoShowBanner]!"});
  EXPECT_EQ(Lines(engine::LogLevel::Warning),
            std::vector<std::string>{"[Zorvik/RemoteConfigEx]: InApp default config value will be used for "
                                     "[autoShowBanner] => Source:maybe - Target: - Type:bool"});
  // A success logs a single Info line with both forms, here "2,5" as received and 2.5 as stored.
  EXPECT_EQ(Lines(engine::LogLevel::Info), std::vector<std::string>{"[Zorvik/RemoteConfigEx]: [DrawScale]:[2,5 - 2.5] - float"});
  EXPECT_FLOAT_EQ(s.DrawScale(), 2.5f);
}

TEST_F(RemoteConfigTest, KeysAreExactAndAbsentValuesLeaveNoTrace) {
  ZorvikFrameworkSettings s;
  // The key begins with a capital I, so this spelling finds no field and the default true stays.
  Remote::SetConfigValueObject(s, "isOptimizationEnabled", Json(false));
  EXPECT_TRUE(s.IsOptimizationEnabled());
  Remote::SetConfigValueObject(s, "isAppRaterEnabled", Json(false));
  // The right key this time, but a JSON null and then a missing text: both count as no value at
  // all.
  Remote::SetConfigValueObject(s, "IsAppRaterEnabled", Json());
  Remote::SetConfigValueZorvik(s, "IsAppRaterEnabled", ZorvikConfigValue(std::nullopt));
  EXPECT_TRUE(s.IsAppRaterEnabled());
  // None of the four calls above logs anything, unlike a text that cannot be converted, which
  // gives an error and a warning.
  EXPECT_TRUE(log.entries().empty());
  EXPECT_FALSE(Remote::GetConfigValue(s, "NoSuchKey").has_value());
  Remote::SetConfigValueObject(s, "IsOptimizationEnabled", Json(false));
  EXPECT_FALSE(s.IsOptimizationEnabled());
}

// Remote values arrive as JSON; their text forms are what gets converted.
TEST_F(RemoteConfigTest, JsonValuesByTheirTextForm) {
  // Strings lose their quotes, null has no text form, and objects and arrays are written compactly
  // with their members in the given order. The number 300.0 becomes "300", so it fits an int field
  // although the text "300.0" is refused there.
  const std::pair<Json, std::optional<std::string>> forms[] = {
      {Json("a b"), "a b"}, {Json(300), "300"},     {Json(-2), "-2"},   {Json(0.85), "0.85"},
      {Json(300.0), "300"}, {Json(true), "true"}, {Json(nullptr), std::nullopt},
      {Json::parse(R"({"id":"x","levels":[{"id":"L1"}]})"), R"({"id":"x","levels":[{"id":"L1"}]})"},
      {Json::parse("[1, 2]"), "[1,2]"},
  };
  for (const auto& [value, text] : forms) EXPECT_EQ(Remote::TextForm(value), text) << value.dump();

  ZorvikFrameworkSettings s;
  // An object sent for a string field is stored as its compact JSON text.
  Remote::SetConfigValueObject(s, "activeGameSetup", Json::parse(R"({"id":"remote","levels":[]})"));
  EXPECT_EQ(s.ActiveGameSetup(), R"({"id":"remote","levels":[]})");
  Remote::SetConfigValueObject(s, "LowFPSThreshold", Json(30));
  Remote::SetConfigValueObject(s, "StoreCut", Json(0.7));
  Remote::SetConfigValueObject(s, "HasAdOnLevelComplete", Json(true));
  EXPECT_EQ(s.LowFPSThreshold(), 30);
  EXPECT_FLOAT_EQ(s.StoreCut, 0.7f);
  EXPECT_TRUE(s.HasAdOnLevelComplete());
}

TEST_F(RemoteConfigTest, CurrentValuesInIndexOrder) {
  ZorvikFrameworkSettings s;
  auto values = Remote::GetConfigValues(s);
  // One value per keyed field. The count has to change together with the set of keys.
  ASSERT_EQ(values.size(), 38u);
  EXPECT_EQ(values.begin()->first, "activeGameSetup");
  // any_cast needs the exact stored type, so these lines also fix that a text is held as
  // std::string and an enum as itself, not as its number.
  EXPECT_EQ(std::any_cast<std::string>(values.begin()->second), "default");
  EXPECT_EQ(std::any_cast<int>(values.at("LowFPSThreshold")), 45);
  EXPECT_EQ(std::any_cast<float>(values.at("StoreCut")), 0.85f);
  EXPECT_EQ(std::any_cast<AuthorizationTypeEnum>(values.at("AuthorizationType")), AuthorizationTypeEnum::AutoWithSession);
  Remote::SetConfigValueZorvik(s, "LowFPSThreshold", ZorvikConfigValue("30"));
  EXPECT_EQ(std::any_cast<int>(Remote::GetConfigValue(s, "LowFPSThreshold")), 30);
}

TEST_F(RemoteConfigTest, OtherTypesAndJsonKeyedFieldsReadJson) {
  using RuzaduVaved::Framework::Common::TypeOf;
  using RuzaduVaved::Framework::Settings::Extensions::ConfigInfoCacheWrapper;
  using RuzaduVaved::Framework::Settings::Attributes::ZorvikConfigAttribute;
  std::any target;
  // A type that no settings key uses. It is read through its JSON description, and a warning is
  // logged even though the conversion succeeds.
  const auto& units = TypeOf<RuzaduVaved::Framework::Ads::AdUnitDetails>();
  EXPECT_TRUE(Remote::GetSafeConfigValue("Units", R"({"BannerAdUnit":{"iOS":"b","android":null}})", target, units));
  EXPECT_EQ(Lines(engine::LogLevel::Warning).size(), 1u) << "an unknown config type is converted with a warning";
  EXPECT_FALSE(Remote::GetSafeConfigValue("Units", "not json", target, units));
  // The target still held the units from the first call; a failed conversion empties it.
  EXPECT_FALSE(target.has_value());
  // A char takes a text of exactly one character.
  EXPECT_TRUE(Remote::GetSafeConfigValue("C", "x", target, TypeOf<char>()));
  EXPECT_FALSE(Remote::GetSafeConfigValue("C", "xy", target, TypeOf<char>()));

  ZorvikFrameworkSettings s;
  const auto* field = ZorvikFrameworkSettings::FieldTable().FindField("ReachDayEvents");
  // ReachDayEvents has no remote key in the field table, so the attribute is made by hand, with
  // true marking the value as JSON.
  ZorvikConfigAttribute json("ReachDayEvents", true);
  std::vector<ConfigInfoCacheWrapper> fields{{field, &json}};
  Remote::SetConfigValueText(s, "ReachDayEvents", fields, R"([{"dayIndex":3,"eventId":{"iOS":"i","android":"a"}}])");
  ASSERT_EQ(s.ReachDayEvents.size(), 1u);
  EXPECT_EQ(s.ReachDayEvents[0].DayIndex(), 3);
  // JSON-keyed fields behave differently from the others on bad input: an exception is thrown
  // instead of a logged fallback.
  EXPECT_THROW(Remote::SetConfigValueText(s, "ReachDayEvents", fields, "{"), std::invalid_argument)
      << "bad JSON goes to the caller";
  // The failed read leaves the entry from the previous call in place.
  EXPECT_EQ(s.ReachDayEvents.size(), 1u);
}

TEST_F(RemoteConfigTest, OverridesKeepOneEntryPerKey) {
  ZorvikFrameworkSettings s;
  Remote::AddOverrideConfig(s, "LowFPSThreshold", "30");
  Remote::AddOverrideConfig(s, "StoreCut", "0.5");
  Remote::AddOverrideConfig(s, "LowFPSThreshold", "20");
  ASSERT_EQ(s.DebugOverrideValues.size(), 2u);
  // The third call changes the existing entry where it stands, so "20" is at index 0 and StoreCut
  // stays second.
  EXPECT_EQ(s.DebugOverrideValues[0].Value, "20");
  Remote::RemoveOverrideFromZorvikFrameworkSettings(s, "LowFPSThreshold");
  ASSERT_EQ(s.DebugOverrideValues.size(), 1u);
  EXPECT_EQ(s.DebugOverrideValues[0].Key, "StoreCut");
}

}  // namespace
