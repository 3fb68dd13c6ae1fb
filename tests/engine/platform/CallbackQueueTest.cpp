/*
 * Checks a queue of delayed callbacks that the frame loop runs on unscaled time. Tests post
 * callbacks that write names to the recorder, advance frames, and compare the order in which the
 * names arrive. Cancelling, nested posting and throwing are tried from inside running callbacks as
 * well.
 */
#include "engine/platform/CallbackQueue.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "tests/support/GameTestContext.h"

namespace {

using engine::CallbackQueue;

class CallbackQueueTest : public ::testing::Test {
 protected:
  void Post(double delay, const std::string& name) {
    // The name is captured by copy because the callback runs after this call has returned.
    CallbackQueue::Post(delay, [this, name] { ctx_.recorder().Add(name); });
  }
  duz::test::GameTestContext ctx_;
};

TEST_F(CallbackQueueTest, AnswersComeFromTheFrameLoopInDueOrderThenInTheOrderQueued) {
  // Frame times that add up exactly.
  Post(0.625, "late");
  Post(0.0, "first");
  Post(0.0, "second");
  Post(0.25, "middle");
  EXPECT_TRUE(ctx_.recorder().calls().empty()) << "nothing runs inside the call that queued it";

  ctx_.Frame(0.125f);
  EXPECT_EQ(ctx_.recorder().Joined(), "first second");
  ctx_.Frame(0.125f);
  EXPECT_EQ(ctx_.recorder().Joined(), "first second middle");
  // The clock is at 0.5 now, still short of 0.625. The next frame of 0.125 reaches it exactly.
  ctx_.Frame(0.25f);
  EXPECT_EQ(ctx_.recorder().Joined(), "first second middle");
  ctx_.Frame(0.125f);
  EXPECT_EQ(ctx_.recorder().Joined(), "first second middle late");
  EXPECT_EQ(CallbackQueue::pending(), 0u);
}

TEST_F(CallbackQueueTest, UnscaledTimeCountsEvenWhenTheGameIsStopped) {
  ctx_.SetTimeScale(0.0f);
  Post(0.5, "answer");
  ctx_.Seconds(0.49f, 0.01f);
  EXPECT_TRUE(ctx_.recorder().calls().empty());
  // The first of these frames brings the sum to about 0.5; the second covers rounding in the added
  // frame times.
  ctx_.Frames(2, 0.01f);
  EXPECT_EQ(ctx_.recorder().Joined(), "answer");
}

TEST_F(CallbackQueueTest, AnAnswerQueuedByAnAnswerWaitsForTheNextFrame) {
  CallbackQueue::Post(0.0, [this] {
    ctx_.recorder().Add("outer");
    // Already due when posted, yet it waits. Otherwise a callback that keeps posting itself with
    // no delay would never let the frame end.
    Post(0.0, "inner");
  });
  ctx_.Frame();
  EXPECT_EQ(ctx_.recorder().Joined(), "outer");
  ctx_.Frame();
  EXPECT_EQ(ctx_.recorder().Joined(), "outer inner");
}

TEST_F(CallbackQueueTest, CancelDropsAnAnswerEvenFromAnotherAnswerOfTheSameFrame) {
  CallbackQueue::Id victim = 0;
  // The id is captured by reference because it is assigned on the next line. Queued first, this
  // callback runs before its victim in the same frame.
  CallbackQueue::Post(0.0, [&] { EXPECT_TRUE(CallbackQueue::Cancel(victim)); });
  victim = CallbackQueue::Post(0.0, [this] { ctx_.recorder().Add("cancelled"); });
  ctx_.Frames(2);
  EXPECT_TRUE(ctx_.recorder().calls().empty());
  // The id is no longer queued, so a second cancel reports false.
  EXPECT_FALSE(CallbackQueue::Cancel(victim));
}

TEST_F(CallbackQueueTest, AThrowingAnswerIsLoggedAndTheOthersStillRun) {
  CallbackQueue::Post(0.0, [] { throw std::runtime_error("boom"); });
  Post(0.0, "after");
  ctx_.Frame();
  EXPECT_EQ(ctx_.recorder().Joined(), "after");
  EXPECT_TRUE(ctx_.log().Has("boom", true));
}

TEST_F(CallbackQueueTest, AnInfiniteDelayIsAnAnswerThatNeverComes) {
  // Nothing is queued, and the id 0 tells the caller so.
  EXPECT_EQ(CallbackQueue::Post(std::numeric_limits<double>::infinity(), [] {}), 0u);
  EXPECT_EQ(CallbackQueue::pending(), 0u);
}

}  // namespace
