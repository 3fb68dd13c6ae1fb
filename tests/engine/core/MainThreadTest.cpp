/*
 * Checks that queued work runs in posting order during a frame, that a throwing item is logged
 * without stopping the rest, and when work posted from inside other work gets its turn.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/MainThread.h"
#include "tests/support/GameTestContext.h"

using namespace engine;

TEST(MainThread, WorkThatThrowsAnythingIsLoggedAndTheRestOfTheQueueRuns) {
  duz::test::GameTestContext ctx;
  std::vector<std::string> ran;
  // An int carries no what(), so its log line ends without a message.
  MainThread::Post([] { throw 42; });
  MainThread::Post([&] { ran.push_back("second"); });
  MainThread::Post([] { throw std::runtime_error("bad answer"); });
  MainThread::Post([&] { ran.push_back("fourth"); });
  ctx.Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "fourth"}));
  EXPECT_EQ(ctx.log().Messages(LogLevel::Error),
            (std::vector<std::string>{"main-thread work failed", "main-thread work failed: bad answer"}));
}

TEST(MainThread, WorkPostedByQueuedWorkRunsInTheNextFrameAndANestedDrainRunsItAtOnce) {
  duz::test::GameTestContext ctx;
  std::vector<std::string> ran;
  MainThread::Post([&] {
    ran.push_back("a");
    MainThread::Post([&] { ran.push_back("a's"); });
  });
  MainThread::Post([&] { ran.push_back("b"); });
  ctx.Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  MainThread::Post([&] {
    ran.push_back("c");
    MainThread::Post([&] { ran.push_back("c's"); });
    // The nested drain takes c's at once, while d, from the batch already under way, still comes
    // after it.
    MainThread::Drain();
  });
  MainThread::Post([&] { ran.push_back("d"); });
  ctx.Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "a's", "c", "c's", "d"}));
  ctx.Frame();
  EXPECT_EQ(ran.size(), 6u);
}
