/*
 * Tests which settings fields must be filled and how problems are reported. Filled supplies a
 * valid baseline; each test then blanks or removes a value and inspects the result, whose errors
 * pair a group name with its messages. Absent and empty are separate cases, and the current
 * platform decides which side of a two-sided value is read.
 */
#include "framework/settings/SettingsValidator.h"

#include <gtest/gtest.h>

#include "framework/settings/ZorvikFrameworkSettings.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Framework::ZorvikPlatformSpecificString;
using RuzaduVaved::Framework::Settings::SettingsValidator;
using RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;

// Settings whose every checked value is filled.
ZorvikFrameworkSettings Filled() {
  // Both platform sides are filled, so a test can blank one side and then switch platform to see
  // the other one used.
  ZorvikFrameworkSettings s;
  s.GameAnalyticsKeys.GameKey = ZorvikPlatformSpecificString("gi", "ga");
  s.GameAnalyticsKeys.SecretKey = ZorvikPlatformSpecificString("si", "sa");
  s.FacebookAppId = "fb";
  s.FacebookClientToken = "token";
  s.AppleStoreId = "123";
  s.GADApplicationIdentifier = ZorvikPlatformSpecificString("gad-i", "gad-a");
  return s;
}

TEST(SettingsValidatorTest, AbsentRequiredValueGivesItsMessageAndTheNullObject) {
  duz::test::GameTestContext ctx;
  auto s = Filled();
  EXPECT_TRUE(SettingsValidator::Validate(&s).IsValid());
  s.FacebookAppId.reset();
  auto result = SettingsValidator::Validate(&s);
  // One absent plain value is reported twice, in this order: under the settings' own name, and
  // again by the general null check.
  ASSERT_EQ(result.Errors.size(), 2u);
  EXPECT_EQ(result.Errors[0], (std::pair<std::string, std::vector<std::string>>{"ZorvikFrameworkSettings", {"The FacebookAppId is null."}}));
  EXPECT_EQ(result.Errors[1], (std::pair<std::string, std::vector<std::string>>{"Object Validation", {"Object is null."}}));
}

TEST(SettingsValidatorTest, IPhoneOnlyFieldsPrivateFieldsAndThePlatformValue) {
  duz::test::GameTestContext ctx;
  auto s = Filled();
  s.AppleStoreId = "";
  EXPECT_TRUE(SettingsValidator::Validate(&s).IsValid()) << "AppleStoreId is marked iPhone-only";
  // The iPhone-only mark skips the named message on this platform, but not the general null check,
  // so absent fails where empty passed.
  s.AppleStoreId.reset();
  auto result = SettingsValidator::Validate(&s);
  ASSERT_EQ(result.Errors.size(), 1u);
  EXPECT_EQ(result.Errors[0].first, "Object Validation");

  // Start over, since AppleStoreId is absent by now and would add its own error.
  s = Filled();
  ZorvikFrameworkSettings blank;  // maxSdkKey, clientId and clientSecret are private: never read
  // Filled leaves this key unset too, and its result is still valid.
  EXPECT_FALSE(blank.MaxSdkKey().has_value());
  s.GADApplicationIdentifier.android = "";
  result = SettingsValidator::Validate(&s);
  ASSERT_NE(result.Find("ZorvikFrameworkSettings"), nullptr) << "Android reads the Android value";
  EXPECT_EQ(*result.Find("ZorvikFrameworkSettings"), std::vector<std::string>{"The GADApplicationIdentifier is empty or null."});
  // Now the "gad-i" side is read, so the blank Android side no longer matters, and AppleStoreId
  // has its "123" again.
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  EXPECT_TRUE(SettingsValidator::Validate(&s).IsValid());
}

TEST(SettingsValidatorTest, ValidateLogsTheReport) {
  duz::test::GameTestContext ctx;
  auto s = Filled();
  EXPECT_TRUE(s.Validate());
  EXPECT_TRUE(ctx.log().Has("ZorvikFrameworkSettings is valid for use."));
  s.GameAnalyticsKeys.SecretKey.android = "";
  // An absent side gives the same message as an empty one and no "Object is null." entry, because
  // the two-sided value itself still exists.
  s.GADApplicationIdentifier.android.reset();
  EXPECT_FALSE(s.Validate());
  // Group names follow two dashes and messages four. The nested GameAnalyticsKeys form a group of
  // their own, listed before the settings.
  EXPECT_TRUE(ctx.log().Has("ZorvikFrameworkSettings is invalid! Please check\n"
                            "--GameAnalyticsKeys\n----The SecretKey is empty or null.\n"
                            "--ZorvikFrameworkSettings\n----The GADApplicationIdentifier is empty or null.\n"));
  EXPECT_TRUE(SettingsValidator::HasAttribute<RuzaduVaved::Framework::Settings::Attributes::ZorvikiOS>(
      *ZorvikFrameworkSettings::FieldTable().FindField("AppleStoreId")));
}

}  // namespace
