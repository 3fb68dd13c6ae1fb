/*
 * Runs the retry timer on simulated time and records when its callback ran and what it logged.
 * Restart begins one wait, and the attempt count, which picks the next delay from a table, moves
 * on once that wait has ended, whether the callback succeeded, threw or was stopped. The fixture
 * supplies a timer with the default delays; some tests build their own with a short table.
 */
#include "framework/common/ExpBackoff.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/common/ZorvikLog.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Framework::Common::ExpBackoff;
using RuzaduVaved::Framework::Common::ZorvikLog;

class ExpBackoffTest : public ::testing::Test {
 protected:
  // A quarter second is exact in binary, so summed frames give whole seconds that can be compared
  // with ==.
  static constexpr float kDt = 0.25f;

  ExpBackoffTest() {
    ZorvikLog::ResetForTests();
    ZorvikLog::OnLog.Subscribe([this](const std::string&, const std::string& m) { lines.push_back(m); });
    backoff.Init([this] { ran.push_back(engine::Time::timeAsDouble()); }, "Retry");
  }
  // The log is static and its listener writes to this fixture, so it is reset while the members
  // still exist.
  ~ExpBackoffTest() override { ZorvikLog::ResetForTests(); }

  // Starts an attempt and steps until its callback has run; the seconds it waited.
  double Attempt() {
    std::size_t before = ran.size();
    double start = engine::Time::timeAsDouble();
    backoff.Restart().Forget();
    // The limit is 250 simulated seconds, well past the longest delay of 60; a callback that never
    // runs gives -1 instead of an endless loop.
    for (int i = 0; i < 1000 && ran.size() == before; ++i) ctx.Frame(kDt);
    return ran.size() > before ? ran.back() - start : -1;
  }

  // Declared first, so it is built before the timer and destroyed after it.
  duz::test::GameTestContext ctx;
  ExpBackoff backoff;
  std::vector<double> ran;
  std::vector<std::string> lines;
};

TEST_F(ExpBackoffTest, DelaysGrowToTheLastAndStartAgainAfterStop) {
  std::vector<double> waits;
  for (int i = 0; i < 9; ++i) waits.push_back(Attempt());
  EXPECT_EQ(waits, (std::vector<double>{1, 2, 5, 10, 25, 45, 60, 60, 60}));
  backoff.Stop();
  EXPECT_EQ(Attempt(), 1);
  EXPECT_EQ(Attempt(), 2);
  EXPECT_EQ(lines[0], "CallBack Started. :: Name= Retry Attempt= 0");
  EXPECT_EQ(lines[1], "CallBack Invoked After 1 Seconds. :: Name= Retry Attempt= 0");
}

TEST_F(ExpBackoffTest, StopDuringAWaitDropsItsCallbackAndLeavesTheCountAtOne) {
  for (int i = 0; i < 4; ++i) Attempt();
  ASSERT_EQ(backoff.attemptCount(), 4);
  // The fifth attempt would wait 25 seconds and is stopped after 5.
  backoff.Restart().Forget();
  ctx.Seconds(5, kDt);
  backoff.Stop();
  ctx.Seconds(30, kDt);
  EXPECT_EQ(ran.size(), 4u) << "the stopped 25 s wait runs nothing";
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "CallBack Failed. :: Name= Retry Attempt= 0"), 1);
  // Stop puts the count back to 0, then the ended wait logs its failure as attempt 0 and moves the
  // count to 1. The next attempt therefore waits 2 seconds, not 1.
  EXPECT_EQ(backoff.attemptCount(), 1);
  EXPECT_EQ(Attempt(), 2);
}

TEST_F(ExpBackoffTest, TwoWaitsRunBothAndAFailingCallbackGoesNoFurther) {
  backoff.Restart().Forget();
  backoff.Restart().Forget();
  ctx.Seconds(1.5f, kDt);
  // Both waits took the 1 second delay, as the count had not moved when the second began; a 2
  // second wait would not be over yet.
  EXPECT_EQ(ran.size(), 2u);
  EXPECT_EQ(backoff.attemptCount(), 2);

  ExpBackoff failing;
  failing.Init([] { throw std::runtime_error("no"); }, "Load", std::vector<float>{0.5f});
  failing.Restart().Forget();
  ctx.Seconds(1, kDt);
  EXPECT_EQ(lines.back(), "CallBack Failed. :: Name= Load Attempt= 0");
  EXPECT_EQ(failing.attemptCount(), 0) << "a one-entry table stays on it";
}

// A callback may throw something that is no standard exception: still a failure, and the next
// attempt waits the next delay.
TEST_F(ExpBackoffTest, ACallbackThrowingAnythingIsAFailureAndTheCountMovesOn) {
  ExpBackoff failing;
  // Two entries leave room for the count to go from 0 to 1, which the one-entry table above cannot
  // show.
  failing.Init([] { throw 42; }, "Odd", std::vector<float>{0.5f, 2.0f});
  failing.Restart().Forget();
  ctx.Seconds(1, kDt);
  EXPECT_EQ(lines.back(), "CallBack Failed. :: Name= Odd Attempt= 0");
  EXPECT_FALSE(ctx.log().Has("unhandled task error", true));
  EXPECT_EQ(failing.attemptCount(), 1);
}

TEST_F(ExpBackoffTest, DestroyedTimerEndsItsWaitSilently) {
  auto owned = std::make_unique<ExpBackoff>();
  int calls = 0;
  owned->Init([&calls] { ++calls; }, "Gone");
  owned->Restart().Forget();
  // Drops the line logged at the start, so whatever is left came after the timer was destroyed.
  lines.clear();
  owned.reset();
  ctx.Seconds(2, kDt);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(lines.empty());
}

}  // namespace
