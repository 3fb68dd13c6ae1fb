/*
 * Checks how a CompletionSource hands one outcome to the tasks that await it. Copies of a source
 * share their state: a test or component completes one copy, and Report, awaiting another, records
 * the value, error or cancellation together with the frame. The first completion fixes the
 * outcome, and the point of the frame at which it happens decides whether awaiters resume in that
 * frame or the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/async/CompletionSource.h"
#include "engine/async/Run.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/GameTestContext.h"
#include "tests/support/TaskRunner.h"

using namespace engine;
using duz::test::GameTestContext;
using duz::test::Recorder;
using duz::test::Stamp;

namespace {

// Takes the source by value, so the coroutine's frame holds its own copy for as long as it waits.
Task<> Report(CompletionSource<int> cs, Recorder* rec, std::string name) {
  try {
    int v = co_await cs.Task();
    rec->Add(Stamp(name + " got " + std::to_string(v) + " "));
  } catch (const OperationCanceledException&) {
    rec->Add(Stamp(name + " canceled "));
  } catch (const std::exception& e) {
    rec->Add(Stamp(name + " failed " + e.what() + " "));
  }
}

}  // namespace

TEST(CompletionSource, TheFirstSetWinsAndLaterSetsAreIgnored) {
  enum class First { Result, Exception, Canceled };
  struct Case {
    First first;
    const char* seen;
  };
  // In "w got 1 1" the first number is the value set and the second the frame in which the awaiter
  // resumed.
  const Case cases[] = {
      {First::Result, "w got 1 1"}, {First::Exception, "w failed broke 1"}, {First::Canceled, "w canceled 1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seen);
    GameTestContext ctx;
    CompletionSource<int> cs;
    RunDetached(Report(cs, &ctx.recorder(), "w"));
    bool first = c.first == First::Result      ? cs.SetResult(1)
                 : c.first == First::Exception ? cs.SetException(std::runtime_error("broke"))
                                               : cs.SetCanceled();
    EXPECT_TRUE(first);
    EXPECT_TRUE(cs.IsCompleted());
    EXPECT_FALSE(cs.SetResult(2));
    EXPECT_FALSE(cs.SetException(std::runtime_error("late")));
    EXPECT_FALSE(cs.SetCanceled());
    ctx.Frame();
    // No frame follows this second report, so its text, again stamped 1, can only be there if it
    // ran to its end inside RunDetached.
    RunDetached(Report(cs, &ctx.recorder(), "w"));  // awaiting a completed source does not wait
    EXPECT_EQ(ctx.recorder().Joined(), std::string(c.seen) + " " + c.seen);
  }
}

TEST(CompletionSource, AwaitersResumeAtTheNextTaskResumePoint) {
  GameTestContext ctx;
  Recorder& rec = ctx.recorder();
  CompletionSource<int> fromUpdate, fromTweens;
  struct Setter : Behaviour {
    CompletionSource<int> cs;
    void Update() override {
      // Update comes before the frame's task resume point, so both awaiters of this source go on
      // in frame 2, in the order they began to wait.
      if (Time::frameCount() == 2) cs.SetResult(5);
    }
  };
  ctx.Create()->AddComponent<Setter>()->cs = fromUpdate;
  // The tween module runs after task resumes; completing from there reaches the task next frame.
  ctx.engine().AddHook(Phase::TweenUpdate, [&] {
    if (Time::frameCount() == 2) fromTweens.SetResult(6);
  });
  RunDetached(Report(fromUpdate, &rec, "a"));
  RunDetached(Report(fromUpdate, &rec, "b"));
  RunDetached(Report(fromTweens, &rec, "c"));
  ctx.Frames(4);
  EXPECT_EQ(rec.Joined(), "a got 5 2 b got 5 2 c got 6 3");
}

TEST(CompletionSource, VoidSourcesToo) {
  GameTestContext ctx;
  CompletionSource<> cs;
  // Completed before anyone awaits it; the outcome is kept for the later await.
  EXPECT_TRUE(cs.SetResult());
  EXPECT_FALSE(cs.SetResult());
  duz::test::RunToCompletion(ctx, cs.Task(), 1);
}
