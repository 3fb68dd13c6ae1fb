/*
 * Checks which lines reach the platform log at each level, and that OnLog listeners get every line
 * whatever the level. The level and listeners are static, so the fixture resets them before and
 * after each test, while LogCapture holds what was written.
 */
#include "framework/common/ZorvikLog.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

using RuzaduVaved::Framework::Common::ZorvikLog;
using RuzaduVaved::Framework::Common::ZorvikLogLevel;

class ZorvikLogTest : public ::testing::Test {
 protected:
  ZorvikLogTest() { ZorvikLog::ResetForTests(); }
  ~ZorvikLogTest() override { ZorvikLog::ResetForTests(); }
  duz::test::LogCapture log;
};

// Which of Log, LogW, LogE reach the platform log at each stored level.
TEST_F(ZorvikLogTest, LevelDecidesWhatIsWrittenAndOnLogSeesEverything) {
  struct Row {
    ZorvikLogLevel level;
    bool log, logW, logE;
  };
  // ERROR is the strictest level here. NONE does not silence the log: it lets all three through,
  // as DEBUG does.
  const Row rows[] = {{ZorvikLogLevel::ERROR, false, false, true},
                      {ZorvikLogLevel::WARNING, false, true, true},
                      {ZorvikLogLevel::DEBUG, true, true, true},
                      {ZorvikLogLevel::NONE, true, true, true}};
  int raised = 0;
  ZorvikLog::OnLog.Subscribe([&raised](const std::string&, const std::string&) { ++raised; });
  for (const auto& row : rows) {
    ZorvikLog::SetLogLevel(row.level);
    // The counts below must belong to this level alone.
    log.Clear();
    ZorvikLog::Log("T", "d");
    ZorvikLog::LogW("T", "w");
    ZorvikLog::LogE("T", "e");
    int level = static_cast<int>(row.level);
    EXPECT_EQ(log.Count("[Zorvik/T]: d"), row.log ? 1 : 0) << level;
    EXPECT_EQ(log.Count("[Zorvik/T]: w"), row.logW ? 1 : 0) << level;
    EXPECT_EQ(log.Count("[Zorvik/T]: e"), row.logE ? 1 : 0) << level;
  }
  // Four levels times three calls: filtered lines are raised too.
  EXPECT_EQ(raised, 12);
}

TEST_F(ZorvikLogTest, BeforeTheLevelIsSetOnlyErrorsAreWrittenAtTheirPlatformLevels) {
  std::vector<std::string> seen;
  ZorvikLog::OnLog.Subscribe([&seen](const std::string& tag, const std::string& message) { seen.push_back(tag + "|" + message); });
  ZorvikLog::Log("Tag", "hello {0}");
  EXPECT_TRUE(log.entries().empty());
  // The listener gets tag and message apart, without the written prefix, and the {0} is passed on
  // as it stands.
  EXPECT_EQ(seen, std::vector<std::string>{"Tag|hello {0}"});

  ZorvikLog::SetLogLevel(ZorvikLogLevel::DEBUG);
  ZorvikLog::Log("A", "1");
  ZorvikLog::LogW("A", "2");
  ZorvikLog::LogE("A", "3");
  // At DEBUG all three are written in call order, each at its own platform level.
  ASSERT_EQ(log.entries().size(), 3u);
  EXPECT_EQ(log.entries()[0].level, engine::LogLevel::Info);
  EXPECT_EQ(log.entries()[1].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.entries()[2].level, engine::LogLevel::Error);
}

TEST_F(ZorvikLogTest, AFailingListenerDoesNotStopTheLine) {
  ZorvikLog::OnLog.Subscribe([](const std::string&, const std::string&) { throw std::runtime_error("boom"); });
  // No level has been set, so an error is used: it is the kind of line that is written even then.
  ZorvikLog::LogE("T", "still written");
  EXPECT_TRUE(log.Has("[Zorvik/T]: still written"));
  // The listener's exception is caught and its text logged as well, so the caller never sees it.
  EXPECT_TRUE(log.Has("boom", true));
}

}  // namespace
