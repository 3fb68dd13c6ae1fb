/*
 * Checks the alternate icon calls on two platforms within one test: first where they do nothing
 * but log, then on an iPhone player, where they take effect. The switch of platform halfway
 * separates the two parts, and the log lines of the first part arrive through a ZorvikLog
 * subscription.
 */
#include "framework/tracking/iOS.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/AppIcons.h"
#include "framework/common/ZorvikLog.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Framework::AppIcon::iOS;
using RuzaduVaved::Framework::Common::ZorvikLog;

TEST(iOSTest, AndroidOnlyLogsThatIconsAreNotSupported) {
  duz::test::GameTestContext ctx;
  ZorvikLog::ResetForTests();
  std::vector<std::string> lines;
  // The subscriber holds a reference to the local list, so the log is reset again before the test
  // returns.
  ZorvikLog::OnLog.Subscribe([&lines](const std::string& tag, const std::string& m) { lines.push_back(tag + ": " + m); });
  iOS::SetAlternateIconName("Gold");
  EXPECT_FALSE(iOS::SupportsAlternateIcons());
  EXPECT_EQ(iOS::AlternateIconName(), "");
  EXPECT_EQ(lines, (std::vector<std::string>{"AppIcon: SetAlternateIconName is not supported on this device.",
                                             "AppIcon: SupportsAlternateIcons is not supported on this device.",
                                             "AppIcon: AlternateIconName is not supported on this device."}));
  // The unsupported path stops before the platform's icon API, so nothing is recorded there.
  EXPECT_TRUE(engine::AppIcons::Recorded().calls().empty());

  engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  engine::AppIcons::SetDeclaredIcons({"Gold"});
  EXPECT_TRUE(iOS::SupportsAlternateIcons());
  iOS::SetAlternateIconName("Gold");
  EXPECT_EQ(iOS::AlternateIconName(), "Gold");
  iOS::SetAlternateIconName("Unknown");
  EXPECT_EQ(iOS::AlternateIconName(), "Gold") << "an icon the bundle does not declare changes nothing";
  ZorvikLog::ResetForTests();
}

}  // namespace
