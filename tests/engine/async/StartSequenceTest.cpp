/*
 * Checks sequences, tasks bound to a component that run their first step inside StartSequence and
 * end when the component's object goes inactive. Flasher supplies the coroutines, and the fixture
 * gives each test a fresh context and recorder. A stamp of 0 marks what happened before the first
 * frame. The "gone" text comes from the destructor of a local in the coroutine, so it shows when
 * the frame was destroyed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/async/Run.h"
#include "engine/async/StartSequence.h"
#include "engine/async/TaskScheduler.h"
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

struct Flasher : Behaviour {
  Recorder* rec = nullptr;

  struct Watch {
    // Holds its own recorder pointer and name, so its destructor does not read the component.
    Recorder* rec;
    std::string name;
    ~Watch() { rec->Add(Stamp(name + " gone")); }
  };

  Task<> Flash(std::string name) {
    Watch watch{rec, name};
    rec->Add(Stamp(name + " step"));
    for (;;) {
      co_await NextFrame();
      rec->Add(Stamp(name + " step"));
    }
  }
  Task<> Short(std::string name, int frames) {
    co_await Frames(frames);
    rec->Add(Stamp(name + " done"));
  }
  // Waits on a handle, not a task, so it follows a sequence that is already running without taking
  // it over.
  Task<> WaitFor(TaskHandle other) {
    co_await other;
    rec->Add(Stamp("waited"));
  }
  TaskHandle self;
  Task<> StopsItself() {
    Watch watch{rec, "self"};
    co_await NextFrame();
    // The coroutine is running at this point, so its frame cannot be destroyed yet. The stop takes
    // effect at the next co_await: the line after it still runs, "went on" never does.
    StopSequence(self);
    rec->Add("runs to its wait");
    co_await NextFrame();
    rec->Add("went on");
  }
};

struct SequenceTest : testing::Test {
  GameTestContext ctx;
  // Declared after the context because it is initialised from it; members are set up in order of
  // declaration.
  Recorder& rec = ctx.recorder();
  Flasher* Make(const std::string& name, Transform* parent = nullptr) {
    auto* f = ctx.Create(name, parent)->AddComponent<Flasher>();
    f->rec = &rec;
    return f;
  }
};

}  // namespace

TEST_F(SequenceTest, TheFirstStepRunsWithinTheStart) {
  auto* f = Make("F");
  StartSequence(f, f->Flash("a"));
  EXPECT_EQ(rec.Joined(), "a step0");
  ctx.Frame();
  EXPECT_EQ(rec.Joined(), "a step0 a step1");
}

TEST_F(SequenceTest, ItEndsWhenItsObjectIsDeactivatedButNotWhenDisabled) {
  auto* parent = Make("Parent");
  auto* child = Make("Child", parent->transform());
  StartSequence(child, child->Flash("c"));
  ctx.Frame();
  child->SetEnabled(false);
  ctx.Frame();
  // Deactivating the parent makes the child inactive too. The sequence is gone in frame 3, and
  // reactivating the parent does not bring it back.
  parent->gameObject()->SetActive(false);
  ctx.Frame();
  parent->gameObject()->SetActive(true);
  ctx.Frames(2);
  EXPECT_EQ(rec.Joined(), "c step0 c step1 c step2 c gone3");
  EXPECT_EQ(TaskScheduler::Get().taskCount(), 0u);
}

TEST_F(SequenceTest, ItIsGoneByTheEndOfTheFrameItsObjectWentInactive) {
  struct Switcher : Behaviour {
    GameObject* target = nullptr;
    void LateUpdate() override {
      // The late update follows the frame's task resumes, so "x step2" is already recorded; the
      // sequence must still go in frame 2 and not wait for frame 3.
      if (Time::frameCount() == 2) target->SetActive(false);
    }
  };
  auto* f = Make("F");
  ctx.Create("Switch")->AddComponent<Switcher>()->target = f->gameObject();
  StartSequence(f, f->Flash("x"));
  ctx.Frames(3);
  EXPECT_EQ(rec.Joined(), "x step0 x step1 x step2 x gone2");
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectIsRefused) {
  auto* f = Make("Sleeper");
  f->gameObject()->SetActive(false);
  // Refused before the first step, so not even "z step0" appears, and activating the object later
  // does not start it.
  TaskHandle h = StartSequence(f, f->Flash("z"));
  EXPECT_TRUE(h.empty());
  EXPECT_TRUE(ctx.log().Has("Coroutine couldn't be started because the the game object 'Sleeper' is inactive!"));
  EXPECT_EQ(ctx.log().entries().back().level, LogLevel::Error);
  f->gameObject()->SetActive(true);
  ctx.Frame();
  EXPECT_EQ(rec.Joined(), "");
}

TEST_F(SequenceTest, StopByHandleAndStopAll) {
  auto* a = Make("A");
  auto* b = Make("B");
  TaskHandle a1 = StartSequence(a, a->Flash("a1"));
  TaskHandle a2 = StartSequence(a, a->Flash("a2"));
  TaskHandle owned = engine::Run(a, a->Flash("task"));
  TaskHandle b1 = StartSequence(b, b->Flash("b1"));
  // Drops the four step0 texts written during the starts.
  rec.Clear();
  // Takes effect at once, hence "a1 gone0" before any frame has run.
  StopSequence(a1);
  StopSequence(a1);  // twice is harmless
  ctx.Frame();
  StopAllSequences(a);
  ctx.Frame();
  EXPECT_EQ(rec.Joined(), "a1 gone0 a2 step1 task step1 b1 step1 a2 gone1 task step2 b1 step2");
  EXPECT_FALSE(a1.running());
  EXPECT_FALSE(a2.running());
  EXPECT_TRUE(owned.running());  // a task of the component is not a sequence
  EXPECT_TRUE(b1.running());
  StopSequence(TaskHandle());
}

TEST_F(SequenceTest, AwaitingAHandleWaitsUntilTheSequenceEndsHoweverItEnds) {
  auto* f = Make("F");
  TaskHandle shortOne = StartSequence(f, f->Short("s", 2));
  StartSequence(f, f->WaitFor(shortOne));
  TaskHandle endless = StartSequence(f, f->Flash("e"));
  StartSequence(f, f->WaitFor(endless));
  ctx.Frames(3);
  // Stopped between frames, the sequence goes at once, stamped 3, and its waiter resumes in the
  // next frame. The one that ended by itself in frame 2 released its waiter within that same
  // frame.
  endless.Stop();
  ctx.Frame();
  EXPECT_EQ(rec.Joined(), "e step0 e step1 s done2 e step2 waited2 e step3 e gone3 waited4");
}

TEST_F(SequenceTest, ASequenceThatStopsItselfEndsAtItsNextWait) {
  auto* f = Make("F");
  // The handle is stored only after the first step has run inside the start, so the coroutine must
  // pass one wait before it reads self.
  f->self = StartSequence(f, f->StopsItself());
  ctx.Frames(2);
  EXPECT_EQ(rec.Joined(), "runs to its wait self gone1");
}
