/*
 * Checks when each kind of wait resumes its task: at which point of the frame, after how many
 * frames, and in which order among waits due together. Small coroutines record a stamp or store
 * the frame count once their wait is over, and the tests step frames of a chosen length and time
 * scale. Waits begun before the first frame can end in frame 1, while waits begun during a frame,
 * even zero ones, end in the next. Errors from predicates and stops by other tasks are covered
 * too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/async/Run.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/GameTestContext.h"
#include "tests/support/TaskRunner.h"

using namespace engine;
using duz::test::GameTestContext;
using duz::test::Recorder;
using duz::test::Stamp;

namespace {

Task<> DelayThenMark(float seconds, DelayType type, std::int64_t* doneAt) {
  co_await Delay(seconds, type);
  *doneAt = Time::frameCount();
}

// The waits that have nothing to wait for, or just one frame; each is expected to behave like
// NextFrame.
enum class Zero { Delay, UnscaledDelay, NextFrame, Frames0, Frames1, UntilTrue, WhileFalse };

Task<> ZeroWait(Zero kind, std::int64_t* doneAt) {
  switch (kind) {
    case Zero::Delay: co_await Delay(0.0f); break;
    case Zero::UnscaledDelay: co_await Delay(0.0f, DelayType::Unscaled); break;
    case Zero::NextFrame: co_await NextFrame(); break;
    case Zero::Frames0: co_await Frames(0); break;
    case Zero::Frames1: co_await Frames(1); break;
    case Zero::UntilTrue: co_await WaitUntil([] { return true; }); break;
    case Zero::WhileFalse: co_await WaitWhile([] { return false; }); break;
  }
  *doneAt = Time::frameCount();
}

// Starts a zero wait from its Update in frame 2.
struct Starter : Behaviour {
  Zero kind = Zero::Delay;
  std::int64_t doneAt = -1;
  void Update() override {
    // Update comes before the task resume point, so a zero wait begun here could wrongly end
    // within the same frame 2.
    if (Time::frameCount() == 2) RunDetached(ZeroWait(kind, &doneAt));
  }
};

// Marks the phases of the frame, so that the stamps of the waits can be placed between them.
struct Probe : Behaviour {
  Recorder* rec = nullptr;
  void FixedUpdate() override { rec->Add(Stamp("fixed")); }
  void Update() override { rec->Add(Stamp("update")); }
  void LateUpdate() override { rec->Add(Stamp("late")); }
};

// Begun before frame 1: NextFrame ends between update and late update, EndOfFrame after the late
// update, FixedStep right after the fixed update of frame 2, and Frames(2) counts from there to
// frame 4.
Task<> PhaseWalk(Recorder* rec) {
  co_await NextFrame();
  rec->Add(Stamp("next"));
  co_await EndOfFrame();
  rec->Add(Stamp("end"));
  co_await FixedStep();
  rec->Add(Stamp("fixedwait"));
  co_await Frames(2);
  rec->Add(Stamp("frames"));
}

// Waits in a loop, each time of the next kind in turn.
Task<> RotatingWaits(Recorder* rec, const char* name, int first) {
  // The start offset shifts the cycle, so in each frame the four tasks wait on four different
  // kinds: in frame 1, a on NextFrame and d on an unscaled delay.
  for (int i = first; i < first + 4; ++i) {
    switch (i % 4) {
      case 0: co_await NextFrame(); break;
      case 1: co_await Delay(0.0f); break;
      case 2: co_await WaitUntil([] { return true; }); break;
      default: co_await Delay(0.0f, DelayType::Unscaled); break;
    }
    rec->Add(Stamp(name));
  }
}

Task<> SetAfterAFrame(bool* flag) {
  co_await NextFrame();
  *flag = true;
}

Task<> WaitForFlag(bool* flag, Recorder* rec) {
  co_await WaitUntil([flag] { return *flag; });
  rec->Add(Stamp("flag"));
}

}  // namespace

TEST(Waits, WaitsDueTogetherResumeInTheOrderTheyBeganWhateverTheirKind) {
  GameTestContext ctx;
  Recorder& rec = ctx.recorder();
  bool flag = false;
  const char* names[] = {"a", "b", "c", "d"};
  // If waits were kept in one queue per kind and served queue by queue, the order would change
  // from frame to frame as the kinds rotate; it has to stay a, b, c, d.
  for (int i = 0; i < 4; ++i) RunDetached(RotatingWaits(&rec, names[i], i));
  RunDetached(SetAfterAFrame(&flag));
  // Asked after the task before it resumed, so it sees the flag in the same frame.
  RunDetached(WaitForFlag(&flag, &rec));
  ctx.Frames(4);
  EXPECT_EQ(rec.Joined(), "a1 b1 c1 d1 flag1 a2 b2 c2 d2 a3 b3 c3 d3 a4 b4 c4 d4");
}

// Takes a pointer to the handle because the victim is started after this task and its handle is
// filled in later.
Task<> StopAfterAFrame(const TaskHandle* other, bool useToken) {
  if (useToken) {
    // An empty token never cancels; it only selects the overload that takes a token, so both forms
    // of the wait are tested.
    co_await NextFrame(CancellationToken{});
  } else {
    co_await NextFrame();
  }
  other->Stop();
}

Task<> MarkAfterADelay(bool* marked, bool useToken) {
  if (useToken) {
    co_await Delay(0.0f, DelayType::Scaled, CancellationToken{});
  } else {
    co_await Delay(0.0f);
  }
  *marked = true;
}

// A task that resumes first in a frame can stop one whose wait falls due later in that frame.
TEST(Waits, ATaskStoppedByOneResumedBeforeItInTheFrameDoesNotGoOn) {
  for (bool useToken : {false, true}) {
    SCOPED_TRACE(useToken);
    GameTestContext ctx;
    TaskHandle victim;
    bool marked = false;
    // Started first, so it also resumes first in frame 1, when the victim's zero delay is due as
    // well.
    TaskHandle stopper = RunDetached(StopAfterAFrame(&victim, useToken));
    victim = RunDetached(MarkAfterADelay(&marked, useToken));
    ctx.Frames(3);
    EXPECT_FALSE(marked);
    EXPECT_FALSE(victim.running());
    EXPECT_FALSE(stopper.running());
  }
}

TEST(Waits, DelaysCountScaledOrRealTime) {
  struct Case {
    float scale;
    DelayType type;
    std::int64_t doneAt;  // frame of 0.1 s; -1: not within 40 frames
  };
  const Case cases[] = {
      {1.0f, DelayType::Scaled, 10}, {1.0f, DelayType::Unscaled, 10}, {0.5f, DelayType::Scaled, 20},
      {0.5f, DelayType::Unscaled, 10}, {0.0f, DelayType::Scaled, -1},  {0.0f, DelayType::Unscaled, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << (c.type == DelayType::Scaled ? " scaled" : " unscaled"));
    GameTestContext ctx;
    ctx.SetTimeScale(c.scale);
    std::int64_t doneAt = -1;
    // A delay of 1 s at scale 0.5 gains 0.05 s a frame and ends in frame 20. At scale 0 the scaled
    // delay never advances, while the unscaled one still ends in frame 10.
    RunDetached(DelayThenMark(1.0f, c.type, &doneAt));
    ctx.Frames(40, 0.1f);
    EXPECT_EQ(doneAt, c.doneAt);
  }
}

TEST(Waits, ZeroWaitsBegunInAFrameFinishInTheNext) {
  for (Zero kind : {Zero::Delay, Zero::UnscaledDelay, Zero::NextFrame, Zero::Frames0, Zero::Frames1, Zero::UntilTrue,
                    Zero::WhileFalse}) {
    SCOPED_TRACE(static_cast<int>(kind));
    GameTestContext ctx;
    auto* starter = ctx.Create()->AddComponent<Starter>();
    starter->kind = kind;
    // The wait begins in the second of these frames and must not be over by its end.
    ctx.Frames(2);
    EXPECT_EQ(starter->doneAt, -1);
    ctx.Frame();
    EXPECT_EQ(starter->doneAt, 3);
  }
}

TEST(Waits, FramesCountsWholeFrames) {
  GameTestContext ctx;
  Recorder& rec = ctx.recorder();
  struct Local {
    static Task<> Run(Recorder* r) {
      co_await Frames(3);
      r->Add(Stamp("a"));
      co_await Frames(2);
      r->Add(Stamp("b"));
    }
  };
  // Counted from before the first frame, Frames(3) ends in frame 3, and Frames(2) begun there ends
  // in frame 5.
  RunDetached(Local::Run(&rec));
  ctx.Frames(6);
  EXPECT_EQ(rec.Joined(), "a3 b5");
}

TEST(Waits, EachWaitFinishesAtItsPointOfTheFrame) {
  GameTestContext ctx;
  Recorder& rec = ctx.recorder();
  ctx.Create()->AddComponent<Probe>()->rec = &rec;
  RunDetached(PhaseWalk(&rec));
  ctx.Frames(4, 0.02f);  // one fixed step per frame
  EXPECT_EQ(rec.Joined(),
            "fixed1 update1 next1 late1 end1 "
            "fixed2 fixedwait2 update2 late2 "
            "fixed3 update3 late3 "
            "fixed4 update4 frames4 late4");
}

TEST(Waits, FixedStepWaitsFollowEveryStepAndStopWithScaledTime) {
  GameTestContext ctx;
  int steps = 0;
  struct Local {
    static Task<> Count(int* n) {
      for (;;) {
        co_await FixedStep();
        ++*n;
      }
    }
  };
  RunDetached(Local::Count(&steps));
  // The task waits again as soon as it resumes, and each new wait has to catch the next step of
  // the same frame; with one resume per frame the count would be 1.
  ctx.Frame(0.1f);  // five fixed steps in one frame
  EXPECT_EQ(steps, 5);
  ctx.SetTimeScale(0.0f);
  ctx.Frames(5, 0.1f);
  EXPECT_EQ(steps, 5);
}

TEST(Waits, PredicatesAreAskedOncePerFrameAndTheirErrorsReachTheTask) {
  GameTestContext ctx;
  int asked = 0;
  bool open = false;
  struct Local {
    static Task<int> Until(int* asked, bool* open) {
      // The pointers are captured by value, so the predicate can change the test's variables from
      // inside the coroutine.
      co_await WaitUntil([=] {
        ++*asked;
        return *open;
      });
      co_return static_cast<int>(Time::frameCount());
    }
    static Task<> Throwing() {
      // The predicate throws when the scheduler asks it, and the error must come out of this
      // co_await, not out of the frame loop.
      co_await WaitWhile([]() -> bool { throw std::runtime_error("sensor broke"); });
    }
  };
  auto out = std::make_shared<int>(0);
  struct Keep {
    // Moves the task into its own frame and stores the result through a shared pointer, so the
    // test can step frames by hand and read the value afterwards.
    static Task<> Store(Task<int> t, std::shared_ptr<int> out) { *out = co_await std::move(t); }
  };
  RunDetached(Keep::Store(Local::Until(&asked, &open), out));
  ctx.Frames(4);
  // One question for each of the four frames; an extra one at the moment of waiting would make it
  // 5.
  EXPECT_EQ(asked, 4);
  open = true;
  ctx.Frame();
  EXPECT_EQ(*out, 5);
  ctx.Frames(3);
  // The fifth question got a yes, and a finished wait is not asked again.
  EXPECT_EQ(asked, 5);

  try {
    duz::test::RunToCompletion(ctx, Local::Throwing(), 5);
    FAIL() << "the predicate's error did not reach the task";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "sensor broke");
  }
}

TEST(Waits, ABoundedWaitUntilEndsQuietlyAtItsTimeOutInScaledTime) {
  GameTestContext ctx;
  struct Local {
    static Task<> Wait(bool* flag, float timeout, Recorder* rec) {
      auto ready = [flag] { return *flag; };
      // With a limit the wait gives a bool, false on time-out, and does not throw as WithTimeout
      // does.
      bool met = co_await WaitUntil(ready, timeout);
      rec->Add(Stamp(met ? "met" : "timed out"));
    }
  };
  bool never = false, soon = false;
  RunDetached(Local::Wait(&never, 0.5f, &ctx.recorder()));
  RunDetached(Local::Wait(&soon, 0.5f, &ctx.recorder()));
  ctx.Frames(2, 0.1f);
  // Set after frame 2, so the predicate first reads true in frame 3.
  soon = true;
  ctx.SetTimeScale(0.5f);  // scaled time: 0.2 s so far, 0.05 s a frame from here
  // These run to frame 7, where 0.2 s + 5 × 0.05 s = 0.45 s is still short of the limit.
  ctx.Frames(5, 0.1f);
  EXPECT_EQ(ctx.recorder().Joined(), "met3");
  ctx.Frames(1, 0.1f);  // 0.5 s of game time in frame 8
  EXPECT_EQ(ctx.recorder().Joined(), "met3 timed out8");
  EXPECT_TRUE(ctx.log().Messages(LogLevel::Error).empty());
}
