/*
 * Covers the import of a four-column CSV sheet into the framework settings. The first test runs
 * the parser alone and looks at its rows; the others go through ParseFromCsv, which maps rows by
 * type, data name and platform onto settings fields. Trimming differs from field to field, so the
 * sheets carry stray spaces on purpose and the expected values show where they survive.
 */
#include <gtest/gtest.h>

#include "framework/settings/ZorvikCsvParser.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Framework::ZorvikPlatformSpecificString;
using RuzaduVaved::Framework::Settings::ZorvikCsvParser;
using RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;

// Put in front of the rows in each sheet. The parser consumes it as a heading, so it never appears
// among the parsed rows.
constexpr const char* kHeading = "Type,Data,Platform,Value\r\n";

class CsvImportTest : public ::testing::Test {
 protected:
  // Returns what ParseFromCsv reports: true when rows were found, false for an empty result.
  bool Import(const std::string& rows) { return settings.ParseFromCsv(std::string(kHeading) + rows); }
  duz::test::GameTestContext ctx;
  ZorvikFrameworkSettings settings;
};

TEST_F(CsvImportTest, ReaderTakesFourColumnsAndSkipsWhatItCannotRead) {
  auto rows = ZorvikCsvParser().Parse(std::string(kHeading) +
                                      "MAX,Banner,iPhone,b1\r\n"
                                      "\r\n"
                                      "MAX,Banner\r\n"
                                      "MAX,Banner,My Android Phone, b2 \r\n"
                                      "MAX,Banner,,b3,extra\n"
                                      ",,,\n");
  // Six lines follow the heading and three become rows. The blank line, the two-cell line and the
  // line of four empty cells drop out, and the fifth cell "extra" is ignored.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Value, "b1") << "the carriage return leaves the value";
  // The cell need not equal a platform name: "My Android Phone" reads as Android.
  EXPECT_EQ(rows[1].Platform, engine::RuntimePlatform::Android);
  EXPECT_EQ(rows[1].Value, " b2 ") << "the reader trims only carriage returns";
  EXPECT_EQ(rows[2].Platform, engine::RuntimePlatform::IPhonePlayer) << "an empty platform cell is the iPhone";
  // Row numbers start at 1 with the heading and include blank lines: heading 1, first banner 2,
  // blank 3, the short row 4.
  EXPECT_EQ(ctx.log().Count("CSV row 4 has fewer than four cells and is skipped."), 1);
  EXPECT_TRUE(ZorvikCsvParser().Parse(std::nullopt).empty());
  EXPECT_TRUE(ctx.log().Has("CSV File is null."));
}

TEST_F(CsvImportTest, AnEmptySheetChangesNothing) {
  settings.FacebookAppId = "keep";
  EXPECT_FALSE(settings.ParseFromCsv(std::string(kHeading)));
  EXPECT_FALSE(settings.ParseFromCsv(std::nullopt));
  // One message for the sheet with just a heading and one for the missing text.
  EXPECT_EQ(ctx.log().Count("[ZorvikFramework] Csv parse result is empty!"), 2);
  EXPECT_EQ(settings.FacebookAppId, "keep");
  // Comparing the whole JSON with fresh settings that carry the same id would reveal a change to
  // another written field.
  EXPECT_EQ(settings.WriteJson(), [] {
    ZorvikFrameworkSettings s;
    s.FacebookAppId = "keep";
    return s.WriteJson();
  }());
}

TEST_F(CsvImportTest, KeysAndUnitsPerPlatformTheFirstRowWinning) {
  // The sheet mixes a "Both" row, a repeated iPhone banner and groups with one platform missing.
  // Values for the SDK key, the ad units and the Facebook app id lose their outer spaces.
  ASSERT_TRUE(Import("AppLovin,SDK Key,Both, sdk-key \r\n"
                     "MAX,Banner,iPhone, banner-i1 \r\n"
                     "MAX,Banner,iPhone,banner-i2\r\n"
                     "MAX,Banner,Android,banner-a\r\n"
                     "MAX,Interstitial,Android,inter-a\r\n"
                     "GameAnalytics,Game Key,iPhone,gk-i\r\n"
                     "GameAnalytics,Game Key,Android,gk-a\r\n"
                     "GameAnalytics,Secret Key,Android,sk-a\r\n"
                     "Facebook,App Id,Android, 111 \r\n"
                     "Facebook,Client Token,iPhone,tok\r\n"
                     "AdMob,App,Android, gad-a \r\n"));
  EXPECT_TRUE(ctx.log().Has("[ZorvikFramework] Csv parse is successful!"));
  EXPECT_EQ(settings.MaxSdkKey(), "sdk-key");
  EXPECT_EQ(settings.MaxSdkAdUnits().BannerAdUnit, ZorvikPlatformSpecificString("banner-i1", "banner-a"));
  // A platform without a row ends up absent, not as an empty text.
  EXPECT_EQ(settings.MaxSdkAdUnits().InterstitialAdUnit, ZorvikPlatformSpecificString(std::nullopt, "inter-a"));
  EXPECT_EQ(settings.MaxSdkAdUnits().RewardedVideoAdUnit, ZorvikPlatformSpecificString())
      << "a group without rows stays as it was";
  // The same MAX rows fill the test ad units as well.
  EXPECT_EQ(settings.MaxSdkAdUnitsTest(), settings.MaxSdkAdUnits());
  EXPECT_EQ(settings.GameAnalyticsKeys.GameKey, ZorvikPlatformSpecificString("gk-i", "gk-a"));
  EXPECT_EQ(settings.GameAnalyticsKeys.SecretKey, ZorvikPlatformSpecificString(std::nullopt, "sk-a"));
  // The Facebook fields hold one value for both platforms, so a row for either platform is enough
  // to set them.
  EXPECT_EQ(settings.FacebookAppId, "111");
  EXPECT_EQ(settings.FacebookClientToken, "tok");
  EXPECT_EQ(settings.GADApplicationIdentifier, ZorvikPlatformSpecificString(std::nullopt, " gad-a ")) << "untrimmed";
}

TEST_F(CsvImportTest, EventsKeepHandEnteredIndicesByPositionAndGadStaysWithoutAdMobRows) {
  settings.GADApplicationIdentifier = ZorvikPlatformSpecificString("gi", "ga");
  // Three entries with old ids, so the result shows which parts survive: the day is kept, the id
  // is replaced and surplus entries go.
  for (int day : {1, 3, 7}) settings.ReachDayEvents.emplace_back(day, ZorvikPlatformSpecificString("old", "old"));
  ASSERT_TRUE(Import("Adjust,appopen_1,iPhone,d1i\r\n"
                     "Adjust,appopen_2,Android,d2a\r\n"
                     "Adjust,appopen_1,Android, d1a\r\n"
                     "Adjust,x_appopen_3,Android,nope\r\n"
                     "Adjust,zorvikevent_5,iPhone,l5\r\n"));
  // Two appopen names match, so the list shrinks from three to two and day 7 is dropped.
  // "x_appopen_3" does not count, because the name has to begin with the prefix.
  ASSERT_EQ(settings.ReachDayEvents.size(), 2u);
  EXPECT_EQ(settings.ReachDayEvents[0].DayIndex(), 1);
  EXPECT_EQ(settings.ReachDayEvents[0].EventId(), ZorvikPlatformSpecificString("d1i", " d1a"));
  // Entries are matched by position, not by the number in the name: appopen_2 is second and keeps
  // day 3.
  EXPECT_EQ(settings.ReachDayEvents[1].DayIndex(), 3);
  // The id is replaced as a whole, so the old iPhone text does not linger where the sheet has no
  // row.
  EXPECT_EQ(settings.ReachDayEvents[1].EventId(), ZorvikPlatformSpecificString(std::nullopt, "d2a"));
  ASSERT_EQ(settings.ReachLevelEvents.size(), 1u);
  // The 5 in "zorvikevent_5" is not taken over as the level.
  EXPECT_EQ(settings.ReachLevelEvents[0].LevelIndex(), 0) << "a new entry starts at 0";
  EXPECT_EQ(settings.GADApplicationIdentifier, ZorvikPlatformSpecificString("gi", "ga"));
}

}  // namespace
