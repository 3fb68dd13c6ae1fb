/*
 * Drives timed coroutines through WithTimeout, WhenAll and WhenAny and checks which outcome the
 * awaiting task sees. The steps wait on game time and write their name and the current frame into
 * the context's recorder, so the joined text shows both order and timing. With frames of 0.1 s, a
 * wait of 0.5 s ends in the fifth frame after its start. A task that loses a race keeps running,
 * so some tests step further frames to see it end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/async/Combinators.h"
#include "engine/async/Run.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "tests/support/GameTestContext.h"
#include "tests/support/TaskRunner.h"

using namespace engine;
using duz::test::GameTestContext;
using duz::test::Recorder;
using duz::test::Stamp;
using duz::test::RunToCompletion;

namespace {

// Waits, records its end, then gives `value` or throws `error` (when not empty).
Task<int> Step(float seconds, int value, std::string error, Recorder* rec, std::string name) {
  co_await Delay(seconds);
  rec->Add(Stamp(name + " end"));
  // The end is recorded before the throw, so a failing step leaves its mark too.
  if (!error.empty()) throw std::runtime_error(error);
  co_return value;
}

Task<> Silent(float seconds, Recorder* rec, std::string name) {
  co_await Delay(seconds);
  rec->Add(Stamp(name + " end"));
}

}  // namespace

TEST(Combinators, WithTimeoutEndsAtTheTimeOutAndTheTaskFinishesLateHarmlessly) {
  GameTestContext ctx;
  Recorder& rec = ctx.recorder();
  struct Local {
    static Task<> Outer(Recorder* rec) {
      try {
        // The limit of 1.0 s falls in frame 10 and the step's own end at 2.0 s in frame 20; the 30
        // frames stepped below leave room for both.
        int v = co_await WithTimeout(Step(2.0f, 7, "", rec, "slow"), 1.0f);
        rec->Add("value " + std::to_string(v));
      } catch (const TimeoutException&) {
        rec->Add(Stamp("timeout"));
      }
    }
  };
  RunDetached(Local::Outer(&rec));
  ctx.Frames(30, 0.1f);
  EXPECT_EQ(rec.Joined(), "timeout10 slow end20");
  EXPECT_TRUE(ctx.log().Messages(LogLevel::Warning).empty());
  EXPECT_EQ(TaskScheduler::Get().taskCount(), 0u);
}

TEST(Combinators, WithTimeoutGivesTheValueInTimeAndDropsItsTimer) {
  GameTestContext ctx;
  Recorder& rec = ctx.recorder();
  // The value is there after 0.5 s, so a timer that lived on to its 1.0 s would still show in the
  // task count below.
  EXPECT_EQ(RunToCompletion(ctx, WithTimeout(Step(0.5f, 7, "", &rec, "quick"), 1.0f), 20, 0.1f), 7);
  EXPECT_EQ(TaskScheduler::Get().taskCount(), 0u);  // the timer went with the outcome
  EXPECT_THROW(RunToCompletion(ctx, WithTimeout(Step(0.2f, 0, "bad", &rec, "failing"), 1.0f), 20, 0.1f),
               std::runtime_error);
}

TEST(Combinators, WhenAllFailsAtTheFirstFailureWhileTheOthersRunOn) {
  GameTestContext ctx;
  Recorder& rec = ctx.recorder();
  struct Local {
    static Task<> Outer(Recorder* rec) {
      std::vector<Task<int>> tasks;
      tasks.push_back(Step(1.0f, 1, "", rec, "long"));
      tasks.push_back(Step(0.3f, 2, "first broke", rec, "first"));
      tasks.push_back(Step(0.5f, 3, "second broke", rec, "second"));
      try {
        // The failure in frame 3 ends this wait, while the other two steps run on to frames 5 and
        // 10.
        co_await WhenAll(std::move(tasks));
        rec->Add("all done");
      } catch (const std::runtime_error& e) {
        rec->Add(Stamp(std::string("caught ") + e.what() + " "));
      }
    }
  };
  RunDetached(Local::Outer(&rec));
  ctx.Frames(15, 0.1f);
  EXPECT_EQ(rec.Joined(), "first end3 caught first broke 3 second end5 long end10");
  // Nobody sees the second failure any more, so it is logged rather than lost.
  EXPECT_EQ(ctx.log().Messages(LogLevel::Error), std::vector<std::string>{"unhandled task error: second broke"});
}

TEST(Combinators, WhenAllGivesValuesInArgumentOrder) {
  GameTestContext ctx;
  Recorder& rec = ctx.recorder();
  std::vector<Task<int>> list;
  list.push_back(Step(0.3f, 1, "", &rec, "a"));
  list.push_back(Step(0.1f, 2, "", &rec, "b"));
  // b ends in frame 1 and a in frame 3, yet a's value comes first: places follow the list, not the
  // finish.
  EXPECT_EQ(RunToCompletion(ctx, WhenAll(std::move(list)), 20, 0.1f), (std::vector<int>{1, 2}));

  // Frames keep counting within one context: the run above ended in frame 3, so d ends in frame 4
  // and c in frame 5.
  auto mixed = RunToCompletion(ctx, WhenAll(Step(0.2f, 5, "", &rec, "c"), Silent(0.1f, &rec, "d")), 20, 0.1f);
  EXPECT_EQ(std::get<0>(mixed), 5);
  EXPECT_EQ(rec.Joined(), "b end1 a end3 d end4 c end5");

  RunToCompletion(ctx, WhenAll(Silent(0.1f, &rec, "e"), Silent(0.2f, &rec, "f")), 20, 0.1f);
  RunToCompletion(ctx, WhenAll(std::vector<Task<>>{}), 1);
  EXPECT_EQ(rec.calls().back(), "f end7");
}

TEST(Combinators, WhenAnyTakesTheFirstOutcome) {
  GameTestContext ctx;
  Recorder& rec = ctx.recorder();
  auto first = RunToCompletion(ctx, WhenAny(Step(0.5f, 1, "", &rec, "a"), Step(0.2f, 2, "", &rec, "b")), 20, 0.1f);
  EXPECT_EQ(first.index, 1u);
  EXPECT_EQ(first.value, 2);
  // b won in frame 2; these five frames let a reach its end in frame 5.
  ctx.Frames(5, 0.1f);
  EXPECT_EQ(rec.Joined(), "b end2 a end5");  // the other one ran on

  rec.Clear();
  std::vector<Task<>> voids;
  voids.push_back(Silent(0.3f, &rec, "c"));
  voids.push_back(Silent(0.1f, &rec, "d"));
  EXPECT_EQ(RunToCompletion(ctx, WhenAny(std::move(voids)), 20, 0.1f), 1u);

  // e fails after 0.1 s, before f could succeed, and a failure counts as the first outcome.
  EXPECT_THROW(RunToCompletion(ctx, WhenAny(Step(0.1f, 0, "bad", &rec, "e"), Step(0.5f, 0, "", &rec, "f")), 20, 0.1f),
               std::runtime_error);
  // Unlike WhenAll, which accepts an empty list, this refuses one, as no first outcome could ever
  // come.
  EXPECT_THROW(RunToCompletion(ctx, WhenAny(std::vector<Task<>>{}), 1), std::invalid_argument);
}
