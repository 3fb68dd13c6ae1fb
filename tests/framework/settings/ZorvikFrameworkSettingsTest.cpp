/*
 * Pins down the settings object itself: its defaults, the table describing its fields, its JSON
 * form and the asset that ships with it. The field table connects the parts, giving each field a
 * name, a visibility and, for some, a remote key. Several tests compare complete lists, counts or
 * texts, so adding, moving or renaming a field means updating them here too. The last test covers
 * replacing the level events from a flatter data form.
 */
#include "framework/settings/ZorvikFrameworkSettings.h"

#include <gtest/gtest.h>

#include "content/FrameworkSettingsContent.h"
#include "engine/core/Resources.h"
#include "framework/settings/ZorvikConfigAttribute.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Framework::Common::ZorvikLogLevel;
using RuzaduVaved::Framework::Settings::AuthorizationTypeEnum;
using RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;
using RuzaduVaved::Framework::Settings::Attributes::ZorvikConfigAttribute;
namespace AS = RuzaduVaved::Framework::Analytics::Settings;

TEST(ZorvikFrameworkSettingsTest, FreshSettingsHaveTheTableDefaults) {
  // A default-constructed object, with no asset or JSON read into it, so these are the values in
  // force until something overrides them.
  ZorvikFrameworkSettings s;
  EXPECT_EQ(s.ActiveGameSetup(), "default");
  EXPECT_EQ(s.LatestAppVersion(), "0.0.0");
  EXPECT_TRUE(s.IsAdsEnabled());
  EXPECT_TRUE(s.AutoShowBanner());
  // Float fields are compared with a tolerance of a few representable steps, the int fields
  // exactly.
  EXPECT_FLOAT_EQ(s.TimeBeforeFirstInterstitial(), 10);
  EXPECT_FLOAT_EQ(s.InterstitialFrequency(), 20);
  EXPECT_TRUE(s.IsAppRaterEnabled());
  EXPECT_EQ(s.FirstRatingThreshold(), 1);
  EXPECT_EQ(s.AppRaterPostponeCooldownInSeconds(), 300);
  EXPECT_EQ(s.AppRaterMinimumNumberOfGamesPlayed(), 5);
  EXPECT_EQ(s.AuthorizationType(), AuthorizationTypeEnum::AutoWithSession);
  EXPECT_EQ(s.SessionCountToAuthorize(), 2);
  EXPECT_EQ(s.LogLevel, ZorvikLogLevel::DEBUG);
  EXPECT_EQ(s.QualityUpdateInterval(), 300);
  EXPECT_EQ(s.LowFPSThreshold(), 45);
  EXPECT_EQ(s.LowFPSFramesToIgnoreAtStart(), 250);
  EXPECT_FLOAT_EQ(s.StoreCut, 0.85f);
  EXPECT_EQ(s.BreakMinForce(), 10);
  EXPECT_EQ(s.BreakMaxForce(), 15);
  EXPECT_FALSE(s.FacebookAppId.has_value()) << "per-build values have no default";
  // The nested ad units start absent as well, which is distinct from an empty text.
  EXPECT_FALSE(s.MaxSdkAdUnits().BannerAdUnit.iOS.has_value());
  EXPECT_FLOAT_EQ(ZorvikFrameworkSettings::LoadingScreenBackground.r, 0.14f);
}

// Every remote key, with its exact casing, on its field; fields in declaration order.
TEST(ZorvikFrameworkSettingsTest, FieldTableCarriesTheRemoteKeys) {
  // Field name first, remote key second. Many pairs differ in the case of the first letter alone,
  // but maxAutoShowBanner answers to "autoShowBanner", so a key cannot be derived from the field
  // name.
  const std::pair<const char*, const char*> keyed[] = {
      {"activeGameSetup", "activeGameSetup"},
      {"isOptimizationEnabled", "IsOptimizationEnabled"},
      {"qualityUpdateInterval", "QualityUpdateInterval"},
      {"lowFPSThreshold", "LowFPSThreshold"},
      {"lowFPSFramesToIgnoreAtStart", "LowFPSFramesToIgnoreAtStart"},
      {"hasAdOnStepComplete", "HasAdOnStepComplete"},
      {"canPlayWithNoInternet", "CanPlayWithNoInternet"},
      {"levelsBeforeNoInternetPopup", "LevelsBeforeNoInternetPopup"},
      {"drawInterval", "DrawInterval"},
      {"drawScale", "DrawScale"},
      {"drawRadius", "DrawRadius"},
      {"breakMinForce", "BreakMinForce"},
      {"breakMaxForce", "BreakMaxForce"},
      {"hasAdOnGameSceneReload", "HasAdOnGameSceneReload"},
      {"hasAdInFirstLevel", "HasAdInFirstLevel"},
      {"hasAdOnLevelComplete", "HasAdOnLevelComplete"},
      {"hasAdOnMiniGameComplete", "HasAdOnMiniGameComplete"},
      {"draftIconIndex", "DraftIconIndex"},
      {"vipIconIndex", "VipIconIndex"},
      {"maxAutoShowBanner", "autoShowBanner"},
      {"timeBeforeFirstInterstitial", "timeBeforeFirstInterstitial"},
      {"interstitialFrequency", "interstitialFrequency"},
      {"maxGameCountForInterstitial", "maxGameCountForInterstitial"},
      {"delayBetweenRewardedVideoAndInterstitial", "delayBetweenRewardedVideoAndInterstitial"},
      {"levelsBeforeFirstInterstitial", "levelsBeforeFirstInterstitial"},
      {"isAdsEnabled", "isAdsEnabled"},
      {"mediationType", "mediationType"},
      {"StoreCut", "StoreCut"},
      {"shouldShowTracking", "shouldShowTracking"},
      {"hasParlenConfiguration", "hasParlenConfiguration"},
      {"hasParlenLiveOpsCalendar", "hasParlenLiveOpsCalendar"},
      {"latestAppVersion", "latestAppVersion"},
      {"authorizationType", "AuthorizationType"},
      {"sessionCountToAuthorize", "SessionCountToAuthorize"},
      {"firstRatingThreshold", "FirstRatingThreshold"},
      {"appRaterPostponeCooldownInSeconds", "AppRaterPostponeCooldownInSeconds"},
      {"appRaterMinimumNumberOfGamesPlayed", "AppRaterMinimumNumberOfGamesPlayed"},
      {"isAppRaterEnabled", "IsAppRaterEnabled"},
  };
  const auto& fields = ZorvikFrameworkSettings::FieldTable().fields;
  std::vector<std::pair<std::string, std::string>> actual;
  for (const auto& f : fields) {
    // Fields without the attribute cannot be set by a remote key and are left out of the
    // comparison.
    if (auto* key = f.GetAttribute<ZorvikConfigAttribute>()) {
      // No keyed field is marked as JSON, so their remote values are converted from text according
      // to the field's type.
      EXPECT_FALSE(key->IsJson) << f.name;
      actual.emplace_back(f.name, key->Id);
    }
  }
  std::vector<std::pair<std::string, std::string>> expected(std::begin(keyed), std::end(keyed));
  // Order counts too: a new keyed field belongs in the list above at the place where it is
  // declared.
  EXPECT_EQ(actual, expected);
  // The whole table, with and without keys: 56 fields, of which 38 carry one.
  EXPECT_EQ(fields.size(), 56u);
  EXPECT_EQ(fields.front().name, "activeGameSetup");
  EXPECT_EQ(fields.back().name, "DebugOverrideValues");
  std::vector<std::string> publicFields;
  // Private fields are in the table as well, so the flag is what tells them apart. Of the public
  // ones, StoreCut alone has a remote key.
  for (const auto& f : fields) {
    if (f.isPublic) publicFields.push_back(f.name);
  }
  EXPECT_EQ(publicFields, (std::vector<std::string>{"GameAnalyticsKeys", "FacebookAppId", "FacebookClientToken", "StoreCut",
                                                    "DefaultUserProperties", "AppleStoreId", "GADApplicationIdentifier",
                                                    "LogLevel", "ReachLevelEvents", "ReachDayEvents",
                                                    "DebugOverrideValues"}));
}

TEST(ZorvikFrameworkSettingsTest, JsonKeepsAbsentAndEmptyTextsApartAndRejectsWhatDoesNotFit) {
  ZorvikFrameworkSettings s;
  // Empty here, while FacebookClientToken stays absent, so the round trip has to keep the two
  // states apart.
  s.FacebookAppId = "";
  // Both states inside one value: no iPhone text, and an empty Android text.
  s.GADApplicationIdentifier = {std::nullopt, ""};
  s.ReachDayEvents.emplace_back(3, RuzaduVaved::Framework::ZorvikPlatformSpecificString("i", std::nullopt));
  std::string text = s.WriteJson();

  ZorvikFrameworkSettings back;
  std::vector<std::string> problems;
  ASSERT_TRUE(back.ReadJson(text, problems));
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(back.FacebookAppId, "");
  EXPECT_EQ(back.FacebookClientToken, std::nullopt);
  EXPECT_EQ(back.GADApplicationIdentifier, s.GADApplicationIdentifier);
  EXPECT_EQ(back.ReachDayEvents, s.ReachDayEvents);
  // Writing what was read gives the same text again, so nothing written was lost or changed on the
  // way.
  EXPECT_EQ(back.WriteJson(), text);

  // Returns true even though three members are refused: the result tells whether the text was a
  // JSON object at all, and bad members are listed in problems. "yes" is no boolean here, although
  // the remote conversion accepts that word.
  ASSERT_TRUE(back.ReadJson(R"({"qualityUpdateInterval": 1.5, "lowFPSThreshold": 30, "isAdsEnabled": "yes",
                                "authorizationType": "Manual", "Bogus": 1})",
                            problems));
  EXPECT_EQ(back.QualityUpdateInterval(), 300) << "a bad member keeps its field";
  EXPECT_EQ(back.LowFPSThreshold(), 30);
  EXPECT_TRUE(back.IsAdsEnabled());
  // Enums are read by name in this form.
  EXPECT_EQ(back.AuthorizationType(), AuthorizationTypeEnum::Manual);
  // One line for each refused member, beginning with its name. The accepted ones leave no line.
  EXPECT_EQ(problems, (std::vector<std::string>{"qualityUpdateInterval: expected a whole number in the int range",
                                                "isAdsEnabled: expected true or false", "Bogus: no such field"}));
  problems.clear();
  // Valid JSON whose top level is not an object fails as a whole, as does the broken text after
  // it.
  EXPECT_FALSE(back.ReadJson("[1]", problems));
  EXPECT_FALSE(back.ReadJson("{", problems));
}

TEST(ZorvikFrameworkSettingsTest, ShippedAssetLoadsThroughResourcesAndReadsBackByteForByte) {
  duz::test::GameTestContext ctx;
  // Registration has to come before the load, which finds the asset by name without the ".json"
  // ending.
  content::RegisterFrameworkSettings();
  auto* s = engine::Resources::Load<ZorvikFrameworkSettings>("ZorvikFrameworkSettings");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(ctx.log().Has("ZorvikFrameworkSettings.json", true)) << "no problems reading it";
  // With the last argument false the parser returns a discarded value instead of throwing, so bad
  // text fails the is_object check with a readable message.
  auto setup = nlohmann::json::parse(s->ActiveGameSetup().value_or(""), nullptr, false);
  ASSERT_TRUE(setup.is_object()) << "the level service reads it as JSON";
  EXPECT_EQ(setup["id"], "default");
  EXPECT_TRUE(setup["levels"].is_array());
  EXPECT_EQ(s->FacebookAppId, "") << "per-build ids ship blank";
  EXPECT_EQ(s->LatestAppVersion(), "0.0.0");
  EXPECT_EQ(s->name(), "ZorvikFrameworkSettings");
  // The stored asset must have exactly the layout that WriteJson produces. A hand edit that alters
  // spacing or member order fails here, and so does a newly written field missing from the asset.
  EXPECT_EQ(s->WriteJson(), engine::Resources::LoadText("ZorvikFrameworkSettings.json"));
}

TEST(ZorvikFrameworkSettingsTest, ReachLevelEventsFromTheFlatForm) {
  ZorvikFrameworkSettings s;
  // An existing entry shows the difference between leaving the list alone and replacing it.
  s.ReachLevelEvents.emplace_back(9, RuzaduVaved::Framework::ZorvikPlatformSpecificString("x", "y"));
  AS::ReachLevelEventsData empty;
  s.SetReachLevelEvents(&empty);
  s.SetReachLevelEvents(nullptr);
  ASSERT_EQ(s.ReachLevelEvents.size(), 1u) << "no data or no list leaves the events";

  std::any data;
  std::string error;
  // The flat form puts "ios" and "android" next to the level index, where the settings' own events
  // nest both under an event id. The type's description builds the data from JSON and reports a
  // failure through error.
  ASSERT_TRUE(RuzaduVaved::Framework::Common::TypeOf<AS::ReachLevelEventsData>().fromJson(
      nlohmann::ordered_json::parse(R"({"reachLevelEventData":[{"levelIndex":2,"ios":"a","android":"b"},{"levelIndex":5}]})"),
      data, error))
      << error;
  // The cast gives a reference into data without copying, so data has to stay alive during the
  // call.
  s.SetReachLevelEvents(&std::any_cast<const AS::ReachLevelEventsData&>(data));
  // The new list replaces the old one instead of adding to it: level 9 is gone.
  ASSERT_EQ(s.ReachLevelEvents.size(), 2u);
  EXPECT_EQ(s.ReachLevelEvents[0].LevelIndex(), 2);
  EXPECT_EQ(s.ReachLevelEvents[0].EventId(), RuzaduVaved::Framework::ZorvikPlatformSpecificString("a", "b"));
  EXPECT_EQ(s.ReachLevelEvents[1].LevelIndex(), 5);
  // An entry without texts is kept, and its missing platform text stays absent.
  EXPECT_FALSE(s.ReachLevelEvents[1].EventId().iOS.has_value());
}

}  // namespace
