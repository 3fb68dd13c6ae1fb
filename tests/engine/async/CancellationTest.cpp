/*
 * Checks that cancellation reaches each kind of wait and unwinds the waiting task like an ordinary
 * exception. A token is handed down into nested coroutines, and the canceled wait throws inside
 * the innermost one. The recorder notes each step with its frame number, and the log shows whether
 * anything was reported. The later tests cover the source itself: linking, callbacks and timed
 * cancellation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/async/CancellationSource.h"
#include "engine/async/Combinators.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "tests/support/GameTestContext.h"
#include "tests/support/TaskRunner.h"

using namespace engine;
using duz::test::GameTestContext;
using duz::test::Recorder;
using duz::test::Stamp;

namespace {

// Records its own destruction, which proves that the locals of a canceled coroutine are cleaned
// up.
struct Guard {
  Recorder* rec;
  ~Guard() { rec->Add(Stamp("guard gone")); }
};

enum class Kind { ScaledDelayPaused, FixedStepPaused, EndOfFrame, Until, CompletionSourceTask, Frames };

// None of these waits ends by itself within the tests, so leaving this coroutine means it was
// canceled.
Task<> WaitOn(Kind kind, CancellationToken token) {
  switch (kind) {
    case Kind::ScaledDelayPaused: co_await Delay(1.0f, token); break;
    case Kind::FixedStepPaused: co_await FixedStep(token); break;
    case Kind::EndOfFrame:
      // The end of a frame does come, so the wait is repeated for ever and only the exception
      // leaves the loop.
      for (;;) co_await EndOfFrame(token);
    case Kind::Until: co_await WaitUntil([] { return false; }, token); break;
    // A task from a completion source knows no token, so the wrapper adds one. Nobody ever sets
    // the source's result.
    case Kind::CompletionSourceTask: co_await WithCancellation(CompletionSource<int>().Task(), token); break;
    case Kind::Frames: co_await Frames(100, token); break;
  }
}

Task<> CleanUp(Kind kind, CancellationToken token, Recorder* rec) {
  try {
    // Lives inside the try block, so unwinding destroys it before the handler runs and "guard
    // gone" comes ahead of "caught".
    Guard guard{rec};
    co_await WaitOn(kind, token);
    // Shows up in the record only if the wait ended normally.
    rec->Add("went on");
  } catch (const OperationCanceledException&) {
    rec->Add(Stamp("caught"));
  }
  rec->Add("after");
}

Task<> WaitLong(CancellationToken token, Recorder* rec, std::string name) {
  try {
    co_await Delay(100.0f, token);
  } catch (const OperationCanceledException&) {
    rec->Add(Stamp(name + " canceled"));
    // Thrown on, so the task itself ends as canceled instead of finishing normally.
    throw;
  }
}

}  // namespace

TEST(Cancellation, ACanceledWaitEndsTheTaskThereAndItsCleanUpRuns) {
  for (Kind kind : {Kind::ScaledDelayPaused, Kind::FixedStepPaused, Kind::EndOfFrame, Kind::Until,
                    Kind::CompletionSourceTask, Kind::Frames}) {
    SCOPED_TRACE(static_cast<int>(kind));
    GameTestContext ctx;
    ctx.SetTimeScale(0.0f);  // neither scaled delays nor fixed steps come due
    CancellationSource cts;
    RunDetached(CleanUp(kind, cts.Token(), &ctx.recorder()));
    ctx.Frames(3);
    EXPECT_EQ(ctx.recorder().Joined(), "");
    cts.Cancel();
    ctx.Frame();
    // Three frames ran before the cancel, so the task resumes in the fourth. The code after the
    // handler runs too, because the exception was caught there.
    EXPECT_EQ(ctx.recorder().Joined(), "guard gone4 caught4 after");
    EXPECT_TRUE(ctx.log().Messages(LogLevel::Warning).empty());
  }
}

TEST(Cancellation, AnAlreadyCanceledTokenEndsTheWaitAtOnce) {
  GameTestContext ctx;
  CancellationSource cts;
  cts.Cancel();
  RunDetached(CleanUp(Kind::Frames, cts.Token(), &ctx.recorder()));
  // Frame 0: the first await throws while RunDetached is still running the task.
  EXPECT_EQ(ctx.recorder().Joined(), "guard gone0 caught0 after");
}

TEST(Cancellation, AFireAndForgetTaskEndedByCancellationLogsNothing) {
  GameTestContext ctx;
  CancellationSource cts;
  RunDetached(WaitLong(cts.Token(), &ctx.recorder(), "a"));
  ctx.Frame();
  cts.Cancel();
  ctx.Frame();
  EXPECT_EQ(ctx.recorder().Joined(), "a canceled2");
  // The exception leaves the detached task, yet it counts as a normal ending and not as an error.
  EXPECT_TRUE(ctx.log().entries().empty());
}

TEST(Cancellation, ALinkedSourceFollowsItsParentsButNotTheOtherWay) {
  GameTestContext ctx;
  Recorder& rec = ctx.recorder();
  CancellationSource parent, other;
  CancellationSource linked = CancellationSource::CreateLinked({parent.Token(), other.Token()});
  RunDetached(WaitLong(parent.Token(), &rec, "parent"));
  RunDetached(WaitLong(linked.Token(), &rec, "linked"));
  linked.Cancel();
  ctx.Frame();
  // Canceling the linked source must not travel up, so the task waiting on the parent stays
  // asleep.
  EXPECT_FALSE(parent.IsCancellationRequested());
  EXPECT_EQ(rec.Joined(), "linked canceled1");

  // A second linked source is needed because the first is spent once canceled.
  CancellationSource linked2 = CancellationSource::CreateLinked({parent.Token(), other.Token()});
  RunDetached(WaitLong(linked2.Token(), &rec, "linked2"));
  other.Cancel();
  ctx.Frame();
  EXPECT_TRUE(linked2.IsCancellationRequested());
  // One canceled parent is enough. The task named parent still waits, since its own source was
  // never canceled.
  EXPECT_EQ(rec.Joined(), "linked canceled1 linked2 canceled2");

  // Linking to a token that is already canceled gives a source that is canceled from the start.
  EXPECT_TRUE(CancellationSource::CreateLinked({other.Token()}).IsCancellationRequested());
}

TEST(Cancellation, RegisteredCallbacksRunOnceInOrder) {
  GameTestContext ctx;
  Recorder& rec = ctx.recorder();
  CancellationSource cts;
  CancellationToken token = cts.Token();
  auto a = token.Register([&] { rec.Add("a"); });
  // The throw is caught and logged, so the callbacks registered after it still run.
  auto b = token.Register([&] { throw std::runtime_error("b failed"); });
  auto c = token.Register([&] { rec.Add("c"); });
  auto d = token.Register([&] { rec.Add("d"); });
  d.Dispose();
  cts.Cancel();
  // The second call finds the source already canceled and runs nothing again.
  cts.Cancel();
  // Registered too late to wait for anything, so it runs inside Register.
  auto e = token.Register([&] { rec.Add("e at once"); });
  EXPECT_EQ(rec.Joined(), "a c e at once");
  EXPECT_EQ(ctx.log().Messages(LogLevel::Error), std::vector<std::string>{"cancellation callback failed: b failed"});
  // A token that belongs to no source is never canceled.
  EXPECT_FALSE(CancellationToken().IsCancellationRequested());
  EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST(Cancellation, CancelAfterCountsFrameTimeAndALaterCallReplacesIt) {
  GameTestContext ctx;
  CancellationSource cts;
  cts.CancelAfter(0.5f);
  ctx.Frames(2, 0.1f);
  cts.CancelAfter(1.0f);  // due at 1.2 s
  // Brings the clock to 1.1 s, past the first deadline of 0.5 s, which must no longer count.
  ctx.Frames(9, 0.1f);
  EXPECT_FALSE(cts.IsCancellationRequested());
  ctx.Frame(0.1f);
  EXPECT_TRUE(cts.IsCancellationRequested());

  CancellationSource real;
  real.CancelAfter(0.5f, DelayType::Unscaled);
  ctx.SetTimeScale(0.0f);
  // Scaled time stands still, but five unscaled steps of 0.1 s make up the 0.5 s.
  ctx.Frames(5, 0.1f);
  EXPECT_TRUE(real.IsCancellationRequested());
}
