/*
 * Checks the device and advertising identifiers: their format, how long they last, and how
 * settings shape an advertising request. The fixture points the data folder at a temporary one,
 * since the identifiers are kept in a file there, and Restart drops the state held in memory so
 * that the next call has to go back to that file. Advertising answers arrive through a callback on
 * a later frame, so a test has to run the context's clock before it looks at the answer.
 */
#include "engine/platform/DeviceIdentity.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/core/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::DeviceIdentity;
using engine::Files;

// Filled in by the request's callback. The count tells an answer that never came from one that
// came twice, which the other fields could not show.
struct Answer {
  int count = 0;
  std::string id;
  bool tracking = false;
  std::string error;
};

class DeviceIdentityTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = engine::DataFolder::Initialize(ctx_.TempDir() + "/data"); }
  static void Restart() { DeviceIdentity::ResetForTests(); }
  static bool Request(Answer& answer) {
    // The callback writes through a reference, so the Answer must stay alive until the context has
    // run long enough to deliver it.
    return DeviceIdentity::RequestAdvertisingIdentifierAsync(
        [&answer](const std::string& id, bool tracking, const std::string& error) {
          ++answer.count;
          answer.id = id;
          answer.tracking = tracking;
          answer.error = error;
        });
  }
  Answer AskAndWait() {
    Answer answer;
    EXPECT_TRUE(Request(answer));
    EXPECT_EQ(answer.count, 0) << "answered inside the call";
    ctx_.Seconds(0.2f);
    EXPECT_EQ(answer.count, 1);
    return answer;
  }

  duz::test::GameTestContext ctx_;
  std::string folder_;
};

TEST_F(DeviceIdentityTest, TheIdentifiersAreRandomOnTheFirstRunAndKeptAcrossARestart) {
  std::string id = DeviceIdentity::deviceUniqueIdentifier();
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
  std::string advertising = AskAndWait().id;
  // The shape of a random (version 4) UUID: the third group starts with 4 and the fourth with 8,
  // 9, a or b.
  EXPECT_TRUE(
      std::regex_match(advertising, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
      << advertising;

  Restart();
  EXPECT_EQ(DeviceIdentity::deviceUniqueIdentifier(), id);
  EXPECT_EQ(AskAndWait().id, advertising);

  // Another install (another data folder) is another device.
  Restart();
  engine::DataFolder::Initialize(ctx_.TempDir() + "/other");
  EXPECT_NE(DeviceIdentity::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceIdentityTest, AnUnreadableFileIsMovedAsideAndNewIdentifiersAreMade) {
  std::string path = Files::Join(folder_, DeviceIdentity::kFileName);
  // This is well-formed JSON, but the value is not 32 hex digits, so the content check has to
  // reject it and not the parser.
  ASSERT_EQ(Files::WriteText(path, R"({"deviceUniqueIdentifier": "not hex"})"), "");
  std::string id = DeviceIdentity::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(Files::ReadText(path + ".corrupt").value_or(""), R"({"deviceUniqueIdentifier": "not hex"})");
  Restart();
  // The replacement was written to disk at once, otherwise this restart would produce yet another
  // identifier.
  EXPECT_EQ(DeviceIdentity::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceIdentityTest, WithoutADataFolderTheIdentifierLastsForTheProcessOnly) {
  engine::Application::SetPersistentDataPath("");
  std::string id = DeviceIdentity::deviceUniqueIdentifier();
  EXPECT_EQ(DeviceIdentity::deviceUniqueIdentifier(), id);
  // Nothing was written to the folder used before, so the identifier lives in memory and the
  // restart below loses it.
  EXPECT_TRUE(Files::List(folder_).empty());
  Restart();
  EXPECT_NE(DeviceIdentity::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceIdentityTest, TheAdvertisingAnswerFollowsTheSettingsOfItsRequest) {
  std::string id = AskAndWait().id;
  EXPECT_TRUE(AskAndWait().tracking);

  DeviceIdentity::SetAdvertisingTrackingEnabled(false);
  Answer limited = AskAndWait();
  EXPECT_EQ(limited.id, DeviceIdentity::kZeroAdvertisingId);
  EXPECT_FALSE(limited.tracking);

  DeviceIdentity::SetAdvertisingTrackingEnabled(true);
  DeviceIdentity::SetAdvertisingIdentifierError("service unavailable");
  Answer failed;
  ASSERT_TRUE(Request(failed));
  DeviceIdentity::SetAdvertisingIdentifierError("");  // after the request: it does not change the answer
  ctx_.Seconds(0.2f);
  EXPECT_EQ(failed.id, "");
  EXPECT_EQ(failed.error, "service unavailable");

  // Neither the zero identifier nor the failed request replaced the stored one.
  EXPECT_EQ(AskAndWait().id, id);
}

TEST_F(DeviceIdentityTest, TheDesktopPlayerHasNoAdvertisingIdentifier) {
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  Answer answer;
  // A false return means the callback will not be called; time is run on to show that no late
  // answer comes.
  EXPECT_FALSE(Request(answer));
  ctx_.Seconds(0.2f);
  EXPECT_EQ(answer.count, 0);
}

}  // namespace
