/*
 * Drives the debug option panels against a fully started framework on fake services. Each test
 * begins after the fixture has booted the first scene and cleared the log, so exact message lists
 * hold only what the test caused. Options are found by name, set from text or invoked as a tester
 * would do, and the effect is read back from the live settings, the preferences, the clipboard or
 * the recorded service calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/debug/DebugOptions.h"
#include "engine/platform/AppIcons.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/debug/FrameworkDebugOptions.h"
#include "framework/debug/GameDebugOptions.h"
#include "framework/settings/ConfigDetails.h"
#include "tests/framework/facade/StartupFixture.h"

using namespace duz::test;
using RuzaduVaved::Framework::ZorvikFramework;
using RuzaduVaved::Framework::Debug::FrameworkDebugOptions;
using RuzaduVaved::Framework::Debug::GameDebugOptions;
using RuzaduVaved::Framework::Settings::ConfigDetails;
using Extension = RuzaduVaved::Framework::Settings::Extensions::ZorvikFrameworkSettingsRemoteConfigExtension;

namespace {

class FrameworkDebugOptionsTest : public StartupFixture {
 protected:
  // The debug options are reset before booting so that nothing from an earlier test is left in
  // them. EXPECT is used since a fatal assertion cannot return out of a constructor.
  FrameworkDebugOptionsTest() {
    GameDebugOptions::ResetForTests();
    EXPECT_TRUE(RunUntilInitialized(Boot()));
    ctx.log().Clear();
  }
  ~FrameworkDebugOptionsTest() override {
    GameDebugOptions::ResetForTests();
    // The icon name sits on a singleton that outlives the test, and one test changes the platform,
    // so both are put back here. The base destructor then resets the framework.
    FrameworkDebugOptions::Instance()->IconName("");
    engine::Application::ResetForTests();
  }
  GameDebugOptions& game() { return *GameDebugOptions::Instance(); }
  Settings& live() { return *ZorvikFramework::Settings(); }
  std::vector<std::string> Messages() { return ctx.log().Messages(); }
};

TEST_F(FrameworkDebugOptionsTest, RemoteConfigRowsWriteTheLiveSettingsAndGoAway) {
  ASSERT_EQ(&live(), ZorvikFramework::frameworkHandler()->FrameworkSettings());
  game().AddRemoteConfigSettings();
  auto container = GameDebugOptions::RemoteConfigContainer();
  ASSERT_TRUE(container && engine::DebugOptions::HasContainer(container.get()));
  size_t keys = Extension::GetConfigValues(live()).size();
  int failures = ctx.log().Count("has failed!", true);
  // Each configuration key ends either as a row or as one failure line, so the two counts must add
  // up to the number of keys.
  EXPECT_EQ(container->options().size() + failures, keys);
  EXPECT_EQ(engine::DebugOptions::Rows("RemoteConfigOptions").size(), container->options().size());
  EXPECT_TRUE(ctx.log().Has("<color=#1ABC9C>Remote config options enabled!</color>"));

  engine::DebugOption* threshold = container->Find("LowFPSThreshold");
  ASSERT_NE(threshold, nullptr);
  EXPECT_EQ(threshold->kind(), engine::OptionKind::Int);
  ASSERT_TRUE(threshold->SetFromText("30"));
  EXPECT_EQ(threshold->GetText(), "30");
  EXPECT_EQ(live().LowFPSThreshold(), 30);
  // One edit lands in two places: the typed live setting, as the number 30, and the override list,
  // as the text "30".
  EXPECT_EQ(live().DebugOverrideValues, (std::vector<ConfigDetails>{{"LowFPSThreshold", "30"}}));
  engine::DebugOption* ads = container->Find("isAdsEnabled");
  ASSERT_NE(ads, nullptr);
  ASSERT_TRUE(ads->SetFromText("False"));
  EXPECT_EQ(ads->GetText(), "False");

  ctx.log().Clear();
  game().AddRemoteConfigSettings();
  // A second add is refused with one log line, and the container stays the same object.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"<color=#E74C3C>Remote config options already enabled!</color>"}));
  EXPECT_EQ(GameDebugOptions::RemoteConfigContainer(), container);

  game().RemoveRemoteConfigSettings();
  // Removing empties the container, unregisters it and drops the overrides, yet does not restore
  // the settings that were changed through it.
  EXPECT_TRUE(live().DebugOverrideValues.empty());
  EXPECT_TRUE(container->empty());
  EXPECT_FALSE(engine::DebugOptions::HasContainer(container.get()));
  EXPECT_TRUE(ctx.log().Has("<color=#1ABC9C>Remote config options disabled!</color>"));
  EXPECT_EQ(live().LowFPSThreshold(), 30) << "the live value stays until remote configuration writes it";

  game().AddRemoteConfigSettings();
  // The local pointer still holds the old container, so its address cannot be reused and the
  // comparison really shows a new object.
  EXPECT_NE(GameDebugOptions::RemoteConfigContainer(), container);
  EXPECT_FALSE(GameDebugOptions::RemoteConfigContainer()->empty());
}

TEST_F(FrameworkDebugOptionsTest, RemovingWithoutAnAddDoesNothing) {
  // The override is added directly, without the option rows. Removing rows that were not added
  // must then return early, leaving this override in place and logging nothing.
  GameDebugOptions::AddOverrideToZorvikFrameworkSettings("LowFPSThreshold", "20");
  game().RemoveRemoteConfigSettings();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(live().DebugOverrideValues.size(), 1u);
}

TEST_F(FrameworkDebugOptionsTest, OverridesAreUpdatedInPlaceAppendedAndRemovedByKey) {
  // The key "a" appears twice on purpose. Updating "b" keeps its position, the new "c" goes to the
  // end, and removing "a" takes out both entries. Removing an unknown key changes nothing.
  live().DebugOverrideValues = {{"a", "1"}, {"b", "2"}, {"a", "3"}};
  GameDebugOptions::AddOverrideToZorvikFrameworkSettings("b", "5");
  GameDebugOptions::AddOverrideToZorvikFrameworkSettings("c", "6");
  EXPECT_EQ(live().DebugOverrideValues, (std::vector<ConfigDetails>{{"a", "1"}, {"b", "5"}, {"a", "3"}, {"c", "6"}}));
  GameDebugOptions::RemoveOverrideFromZorvikFrameworkSettings("a");
  GameDebugOptions::RemoveOverrideFromZorvikFrameworkSettings("missing");
  EXPECT_EQ(live().DebugOverrideValues, (std::vector<ConfigDetails>{{"b", "5"}, {"c", "6"}}));
}

TEST_F(FrameworkDebugOptionsTest, ClearPreferencesWipesTheFrameworkFactsToo) {
  engine::PlayerPrefs::SetString(ZorvikFramework::FirstOpenDateKey, "638000000000000000");
  engine::PlayerPrefs::SetInt("some.game.key", 4);
  game().Find("ClearPreferences")->Invoke();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(ZorvikFramework::FirstOpenDateKey));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("some.game.key"));
  // With the stored date gone, the day index falls back to -1, its answer for an unknown first
  // open.
  EXPECT_EQ(ZorvikFramework::GetDayIndexAfterFirstOpen(), -1);
}

TEST_F(FrameworkDebugOptionsTest, TheSkippedRewardedShowWritesOnlyTheTesterLine) {
  auto& options = *FrameworkDebugOptions::Instance();
  ASSERT_TRUE(options.Find("IsRewardedSkipped")->SetFromText("True"));
  EXPECT_TRUE(ZorvikFramework::IsRewardedSkipped());
  // Cleared after the switch is set, so that whatever is recorded next comes from the show alone.
  calls.Clear();
  ctx.log().Clear();
  options.Find("ShowRewarded")->Invoke();
  std::vector<std::string> lines = Messages();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Tester skipped rewarded video."), std::string::npos);
  // No service call at all means the skip is decided before the ad service is reached.
  EXPECT_TRUE(calls.calls().empty());
}

TEST_F(FrameworkDebugOptionsTest, TheIconNameIsKeptWhenReadAndPassedToSetIcon) {
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  engine::AppIcons::SetDeclaredIcons({"Gold"});
  auto& options = *FrameworkDebugOptions::Instance();
  ASSERT_TRUE(options.Find("IconName")->SetFromText("Gold"));
  EXPECT_EQ(options.Find("IconName")->GetText(), "Gold");
  // Read a second time to show that reading does not use the name up before SetIcon needs it.
  EXPECT_EQ(options.Find("IconName")->GetText(), "Gold");
  options.Find("SetIcon")->Invoke();
  EXPECT_EQ(engine::AppIcons::alternateIconName(), "Gold");
}

TEST_F(FrameworkDebugOptionsTest, TheAccountIdIsCopiedOnlyWhenThereIsOne) {
  auto& options = *FrameworkDebugOptions::Instance();
  // Without an account id the clipboard must stay empty and no success line may appear.
  services.session.accountId.reset();
  options.GetParlenAccountId();
  EXPECT_EQ(engine::Clipboard::text(), "");
  EXPECT_FALSE(ctx.log().Has("Parlen account id copied to clipboard successfully!"));

  services.session.accountId = "acc-42";
  ctx.log().Clear();
  options.Find("GetParlenAccountId")->Invoke();
  EXPECT_EQ(engine::Clipboard::text(), "acc-42");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Parlen account id copied to clipboard successfully!", "acc-42"}));
}

}  // namespace
