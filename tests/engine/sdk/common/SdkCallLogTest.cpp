/*
 * Checks how SDK calls are recorded: as JSON lines in a file named through FilePath once a data
 * folder is set, and in memory alone before that. Both tests build a GameTestContext first, since
 * the log's frame, time and folder come from the running engine. ReadLines then parses the file
 * back, so the checks see what reached the disk.
 */
#include "engine/sdk/common/SdkCallLog.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Application.h"
#include "engine/platform/Files.h"
#include "engine/sdk/common/SdkParameter.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::SdkCallLog;
using Json = nlohmann::ordered_json;

// Text that can't be read counts as empty and gives no lines, so a missing file shows up as a
// wrong count. A malformed line throws from parse and fails the test.
std::vector<Json> ReadLines(const std::string& path) {
  std::vector<Json> out;
  std::istringstream in(engine::Files::ReadText(path).value_or(""));
  for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
  return out;
}

TEST(SdkCallLog, EveryCallIsOneJsonLineAppendedToTheSinksFileInOrder) {
  duz::test::GameTestContext ctx;
  engine::Application::SetPersistentDataPath(ctx.TempDir());
  std::string path = SdkCallLog::FilePath(ctx.TempDir(), "facebook");
  {
    SdkCallLog log("facebook");
    ctx.Frames(3);
    engine::SdkParameters params = {
        {"level", std::int64_t{3}}, {"mode", std::string("hard")}, {"ratio", 0.5}, {"won", true}};
    log.Record("LogAppEvent", {{"logEvent", "level_end"}, {"parameters", engine::SdkParameter::ToJson(params)}});
    log.Record("ActivateApp");
  }
  {
    SdkCallLog restarted("facebook");  // a later run appends
    // The byte 0xff is not valid UTF-8, which the JSON library refuses by default, so the record
    // must still come out as a line that parses.
    restarted.Record("Init", {{"name", "bad \xff byte"}});
  }
  auto lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 3u);
  // Comparing dumps of ordered JSON also checks the order of the keys. No frame runs after the
  // records, so the clock still holds the recorded time.
  EXPECT_EQ(
      lines[0].dump(),
      R"({"frame":3,"time":)" + Json(ctx.engine().time().unscaledTime).dump() +
          R"(,"call":"LogAppEvent","args":{"logEvent":"level_end","parameters":{"level":3,"mode":"hard","ratio":0.5,"won":true}}})");
  EXPECT_EQ(lines[1]["call"], "ActivateApp");
  EXPECT_EQ(lines[1]["args"], Json::object());
  EXPECT_EQ(lines[2]["call"], "Init");
}

TEST(SdkCallLog, WithoutADataFolderTheCallsStayInMemory) {
  duz::test::GameTestContext ctx;
  SdkCallLog log("max");
  log.Record("InitializeSdk");
  log.Record("LoadInterstitial", {{"adUnitIdentifier", "inter"}});
  EXPECT_EQ(log.names(), (std::vector<std::string>{"InitializeSdk", "LoadInterstitial"}));
  EXPECT_EQ(log.calls()[1].args["adUnitIdentifier"], "inter");
  EXPECT_FALSE(engine::Files::Exists(SdkCallLog::FilePath(ctx.TempDir(), "max")));

  engine::Application::SetPersistentDataPath(ctx.TempDir());
  log.Record("ShowInterstitial");
  // One line, not three: calls recorded before the folder was set are not written afterwards.
  EXPECT_EQ(ReadLines(SdkCallLog::FilePath(ctx.TempDir(), "max")).size(), 1u);
}

}  // namespace
