/*
 * Checks that a value pair picks its iOS or Android side by the running platform, and that its
 * JSON form is strict about names and types.
 */
#include <gtest/gtest.h>

#include "framework/common/ZorvikPlatformSpecificInt.h"
#include "framework/common/ZorvikPlatformSpecificString.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Framework::ZorvikPlatformSpecificInt;
using RuzaduVaved::Framework::ZorvikPlatformSpecificString;
using RuzaduVaved::Framework::Common::TypeOf;

TEST(ZorvikPlatformSpecificTest, ValueFollowsTheRunningPlatform) {
  duz::test::GameTestContext ctx;
  ZorvikPlatformSpecificString s("a", "b");
  // The test context starts on Android, which reads the second constructor argument.
  EXPECT_EQ(s.Value(), "b");
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  EXPECT_EQ(s.Value(), "a");
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(s.Value(), "a") << "anything but Android reads the iPhone value";

  ZorvikPlatformSpecificInt n;
  n.SetValue(4, engine::RuntimePlatform::IPhonePlayer);
  // Writing falls the other way from reading: a platform that is not the iPhone sets the Android
  // value, though reading on Linux gives the iOS one.
  n.SetValue(9, engine::RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(n.iOS, 4);
  EXPECT_EQ(n.android, 9);
}

TEST(ZorvikPlatformSpecificTest, JsonHasExactlyTheTwoMembersAndKeepsAbsentApartFromEmpty) {
  const auto& type = TypeOf<ZorvikPlatformSpecificString>();
  // One side absent and one side empty must come out as null and "" and return as the same pair.
  ZorvikPlatformSpecificString s(std::nullopt, "");
  auto json = type.toJson(s);
  EXPECT_EQ(json.dump(), R"({"iOS":null,"android":""})");
  std::any back;
  std::string error;
  ASSERT_TRUE(type.fromJson(json, back, error)) << error;
  EXPECT_EQ(std::any_cast<ZorvikPlatformSpecificString>(back), s);
  // Member names are matched by case, so "Android" is refused rather than ignored, and the error
  // names it.
  EXPECT_FALSE(type.fromJson(nlohmann::ordered_json::parse(R"({"iOS":"a","Android":"b"})"), back, error));
  EXPECT_EQ(error, "Android: no such member");
  EXPECT_FALSE(type.fromJson(nlohmann::ordered_json::parse(R"({"iOS":5})"), back, error));
  EXPECT_EQ(error, "iOS: expected a text");
}

}  // namespace
