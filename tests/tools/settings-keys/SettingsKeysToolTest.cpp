/*
 * Drives the settings command line tool through its Run function, with string streams in place of
 * the console, and checks exit codes, exact messages and the asset file left on disk. The fixture
 * gives each test its own copy of the default asset, so an import never touches the shipped one.
 * The tests cover a good import, imports that must leave the file alone, and validation with its
 * usage errors.
 */
#include "tools/settings-keys/SettingsKeysTool.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/platform/Files.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Framework::ZorvikPlatformSpecificString;
using RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;
using tools::SettingsKeysTool;

class SettingsKeysToolTest : public ::testing::Test {
 protected:
  SettingsKeysToolTest() {
    asset = engine::Files::Join(ctx.TempDir(), "asset.json");
    // WriteText returns an empty string on success, otherwise an error text that the failed check
    // prints.
    EXPECT_EQ(engine::Files::WriteText(asset, *engine::Files::ReadText(SettingsKeysTool::DefaultAssetPath())), "");
  }
  int Run(std::vector<std::string> args) {
    // Both streams are emptied first, so the texts a test compares come from its latest run alone.
    out.str("");
    err.str("");
    return SettingsKeysTool::Run(args, out, err);
  }
  static std::string Sample(const char* name) { return std::string(SETTINGS_KEYS_SAMPLES) + "/" + name; }

  duz::test::GameTestContext ctx;
  std::string asset;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(SettingsKeysToolTest, ImportWritesTheSheetIntoTheAssetAndTheResultValidates) {
  ASSERT_EQ(Run({"import", Sample("keys.csv"), asset}), 0) << err.str();
  // A short row is reported and skipped without failing the import, which still exits with 0.
  EXPECT_EQ(out.str(), "CSV row 21 has fewer than four cells and is skipped.\n[ZorvikFramework] Csv parse is successful!\nwrote " + asset + "\n");
  ZorvikFrameworkSettings s;
  std::vector<std::string> problems;
  ASSERT_TRUE(s.ReadJson(*engine::Files::ReadText(asset), problems));
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(s.MaxSdkKey(), "sdk-key-123");
  EXPECT_EQ(s.MaxSdkAdUnitsTest().RewardedVideoAdUnit, ZorvikPlatformSpecificString("rewarded-ios", "rewarded-android"));
  EXPECT_EQ(s.GADApplicationIdentifier, ZorvikPlatformSpecificString("ca-app-pub-1~ios", "ca-app-pub-1~android"));
  ASSERT_EQ(s.ReachLevelEvents.size(), 1u);
  EXPECT_EQ(s.ReachLevelEvents[0].EventId(), ZorvikPlatformSpecificString("level10-ios", "level10-android"));
  // The level setup is not among the sheet's keys, so this shows that import changes the asset in
  // place instead of starting from blank settings.
  EXPECT_EQ(s.ActiveGameSetup(),
            R"({"id":"default","levels":[{"id":"warmup"},{"id":"fieldgoal"},{"id":"practice"},{"id":"draft_rookie"},{"id":"stadium"},{"id":"scrimmage"},{"id":"vip_stadium"},{"id":"draft_veteran"}]})") << "other fields come through unchanged";

  ASSERT_EQ(Run({"validate", asset}), 0);
  EXPECT_EQ(out.str(), "ZorvikFrameworkSettings is valid for use.\n");
  EXPECT_EQ(err.str(), "");
}

TEST_F(SettingsKeysToolTest, NothingIsWrittenWithoutRowsOrOverAnAssetItCannotReadWhole) {
  // Kept to compare with the file after both refused imports.
  auto before = engine::Files::ReadText(asset);
  EXPECT_EQ(Run({"import", Sample("heading-only.csv"), asset}), 1);
  EXPECT_EQ(err.str(), "[ZorvikFramework] Csv parse result is empty!\n");
  // A sheet that cannot be opened gives its own message and then ends like an empty one, with the
  // same exit code.
  EXPECT_EQ(Run({"import", Sample("missing.csv"), asset}), 1);
  EXPECT_EQ(err.str(), "CSV File is null.\n[ZorvikFramework] Csv parse result is empty!\n");
  EXPECT_EQ(engine::Files::ReadText(asset), before);

  std::string odd = engine::Files::Join(ctx.TempDir(), "odd.json");
  // The member has text where a number belongs. Import must read the whole asset before rewriting
  // it, so it stops with 1, while validate accepts the partial read.
  ASSERT_EQ(engine::Files::WriteText(odd, R"({"lowFPSThreshold": "high"})"), "");
  EXPECT_EQ(Run({"import", Sample("keys.csv"), odd}), 1) << "writing it back would lose the member";
  EXPECT_EQ(err.str(), odd + ": lowFPSThreshold: expected a whole number in the int range\n");
  EXPECT_EQ(Run({"validate", odd}), 0) << "validating reads what it can";
  EXPECT_EQ(Run({"validate", engine::Files::Join(ctx.TempDir(), "none.json")}), 1);
}

TEST_F(SettingsKeysToolTest, ValidateReportsTheShippedAssetAndBadArgumentsGiveUsage) {
  // The exit code tells whether the check could run, not its verdict: invalid settings still give
  // 0 with the problems on the error stream, a file that is not there gives 1, and wrong arguments
  // give 2.
  EXPECT_EQ(Run({"validate"}), 0);
  EXPECT_EQ(err.str(),
            "ZorvikFrameworkSettings is invalid! Please check\n--ZorvikFrameworkSettings\n----The "
            "GADApplicationIdentifier is empty or null.\n");
  EXPECT_EQ(Run({"import"}), 2);
  EXPECT_EQ(Run({"check", asset}), 2);
  EXPECT_NE(err.str().find("usage: settings-keys import SHEET.csv [ASSET.json]"), std::string::npos);
}

}  // namespace
