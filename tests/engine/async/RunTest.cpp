/*
 * Checks the life of a task: how it starts, passes on results and errors, and ends with its owner,
 * its scene or an explicit stop. Owner's coroutines record ticks, and a Watch local in a coroutine
 * records its clean-up when the frame is destroyed, which shows when a stopped task really went.
 * Because that clean-up reads the owner, the task's frame must be destroyed before the owner's
 * memory. Tests compare the joined record, stamped with frame numbers, and several check that the
 * scheduler holds no task at the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/async/CompletionSource.h"
#include "engine/async/Run.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/GameTestContext.h"
#include "tests/support/TaskRunner.h"

using namespace engine;
using duz::test::GameTestContext;
using duz::test::Recorder;
using duz::test::Stamp;

namespace {

struct Owner : Behaviour {
  Recorder* rec = nullptr;
  std::string label = "owner";
  int ticks = 0;

  // Its clean-up reads the owner: the frame must go while the owner's memory is still there.
  struct Watch {
    Owner* owner;
    ~Watch() { owner->rec->Add(Stamp(owner->label + " clean-up ticks=" + std::to_string(owner->ticks) + " ")); }
  };

  Task<> Tick() {
    for (;;) {
      co_await NextFrame();
      ++ticks;
      rec->Add(Stamp(label + " tick"));
    }
  }
  // The watch sits in the outer coroutine while the one suspended in NextFrame is the inner Tick,
  // so ending this task has to take down the whole chain of awaits.
  Task<> WatchedTick() {
    Watch watch{this};
    co_await Tick();
  }
  // Waits on something outside the frame loop; the "resumed" text would show a task that outlived
  // its owner.
  Task<> Park(CompletionSource<> cs) {
    Watch watch{this};
    co_await cs.Task();
    rec->Add(label + " resumed");
  }
};

Task<int> Inner(bool fail) {
  co_await NextFrame();
  if (fail) throw std::runtime_error("inner failed");
  co_return 41;
}

Task<int> Outer(bool fail) {
  try {
    // Awaited inside the try, so an error thrown by Inner after its wait lands in the handler here
    // and leaves as a different type. Without failure the result is 41 + 1 = 42.
    co_return co_await Inner(fail) + 1;
  } catch (const std::runtime_error& e) {
    throw std::logic_error(std::string("outer saw ") + e.what());
  }
}

Task<> Fails(std::string what) {
  co_await NextFrame();
  throw std::runtime_error(what);
}

}  // namespace

TEST(Run, ResultsAndExceptionsPropagateThroughAwaits) {
  GameTestContext ctx;
  EXPECT_EQ(duz::test::RunToCompletion(ctx, Outer(false)), 42);
  try {
    duz::test::RunToCompletion(ctx, Outer(true));
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "outer saw inner failed");
  }
}

TEST(Run, AnOwnedTaskEndsWithItsComponentAndNeverResumesAgain) {
  GameTestContext ctx;
  Recorder& rec = ctx.recorder();
  auto* ticking = ctx.Create("A")->AddComponent<Owner>();
  ticking->rec = &rec;
  ticking->label = "ticking";
  auto* parked = ctx.Create("B")->AddComponent<Owner>();
  parked->rec = &rec;
  parked->label = "parked";
  CompletionSource<> cs;
  TaskHandle h1 = engine::Run(ticking, ticking->WatchedTick());
  TaskHandle h2 = engine::Run(parked, parked->Park(cs));
  ctx.Frames(2);
  // Two ticks are done by now. The clean-up is stamped 3, so it runs within the next frame and not
  // inside Destroy.
  Object::Destroy(ticking->gameObject());
  ctx.Frame();
  // Its frame went at this frame's resume point, before the end of the frame freed the owner.
  parked->SetEnabled(false);  // disabling is not destroying
  ctx.Frame();
  // Destroys the component alone, not its object, in contrast to the case above; that is enough to
  // end the task, in frame 5.
  Object::Destroy(parked);
  ctx.Frame();
  EXPECT_FALSE(h1.running());
  EXPECT_FALSE(h2.running());
  // Completing the source after its awaiter is gone must resume nothing.
  cs.SetResult();
  ctx.Frames(3);
  EXPECT_EQ(rec.Joined(), "ticking tick1 ticking tick2 ticking clean-up ticks=2 3 parked clean-up ticks=0 5");
  EXPECT_EQ(TaskScheduler::Get().taskCount(), 0u);
}

TEST(Run, TasksOfAnUnloadedSceneEndWithoutRunningOn) {
  GameTestContext ctx;
  Recorder& rec = ctx.recorder();
  struct Counter : Behaviour {
    Recorder* rec = nullptr;
    Task<> Loop() {
      for (;;) {
        co_await NextFrame();
        rec->Add(Stamp("loop"));
      }
    }
  };
  Counter* counter = nullptr;
  SceneManager::Register("Tests/Async/Level", [&] { counter = GameObject::Create("c")->AddComponent<Counter>(); });
  SceneManager::Register("Tests/Async/Other", [] {});
  ctx.LoadScene("Level");
  // The scene's builder creates the counter during the load, so it can be set up only from here
  // on.
  counter->rec = &rec;
  engine::Run(counter, counter->Loop());
  ctx.Frame();
  SceneManager::LoadSceneAsync("Other");
  ctx.Frames(4);
  EXPECT_EQ(rec.Joined(), "loop1 loop2 loop3");  // the load activates at the end of frame 3
  EXPECT_EQ(TaskScheduler::Get().taskCount(), 0u);
}

TEST(Run, StopsEndOnlyWhatTheyName) {
  GameTestContext ctx;
  Recorder& rec = ctx.recorder();
  auto* a = ctx.Create("A")->AddComponent<Owner>();
  auto* b = ctx.Create("B")->AddComponent<Owner>();
  a->rec = b->rec = &rec;
  a->label = "a";
  b->label = "b";
  TaskHandle first = engine::Run(a, a->WatchedTick());
  TaskHandle second = engine::Run(a, a->WatchedTick());
  engine::Run(b, b->Tick());
  ctx.Frame();
  // Stop destroys the task's frame at once: the clean-up is stamped 1, before the next frame. It
  // reads ticks=2 because both tasks of a raised the same counter in frame 1.
  first.Stop();
  EXPECT_FALSE(first.running());
  ctx.Frame();
  // Ends the remaining task of a, after its tick in frame 2 made the counter 3; b's task is
  // untouched and ticks on in frame 3.
  StopAllTasks(a);
  EXPECT_FALSE(second.running());
  ctx.Frame();
  EXPECT_EQ(rec.Joined(),
            "a tick1 a tick1 b tick1 a clean-up ticks=2 1 "
            "a tick2 b tick2 a clean-up ticks=3 2 "
            "b tick3");
}

TEST(Run, ADeadOwnerStartsNothing) {
  GameTestContext ctx;
  auto* owner = ctx.Create()->AddComponent<Owner>();
  owner->rec = &ctx.recorder();
  Object::Destroy(owner);
  // A destroyed owner counts as dead at once, though its memory lasts until the end of a frame, so
  // calling Tick on it here is still valid. The task is created but its body never runs.
  TaskHandle h = engine::Run(owner, owner->Tick());
  EXPECT_TRUE(h.empty());
  EXPECT_TRUE(engine::Run(static_cast<Component*>(nullptr), Inner(false)).empty());
  ctx.Frames(2);
  EXPECT_EQ(ctx.recorder().Joined(), "");
}

TEST(Run, AnUnobservedErrorIsLoggedAndTheFrameGoesOn) {
  GameTestContext ctx;
  auto* owner = ctx.Create()->AddComponent<Owner>();
  owner->rec = &ctx.recorder();
  // Three ways to start a task whose error nobody awaits. Each fails in frame 1 and is logged in
  // the order of starting, and the owner's ticking task, started last, still gets its turn in that
  // frame.
  RunDetached(Fails("detached broke"));
  Fails("forgotten broke").Forget();
  engine::Run(owner, Fails("owned broke"));
  engine::Run(owner, owner->Tick());
  ctx.Frames(2);
  EXPECT_EQ(ctx.log().Messages(LogLevel::Error),
            (std::vector<std::string>{"unhandled task error: detached broke", "unhandled task error: forgotten broke",
                                      "unhandled task error: owned broke"}));
  EXPECT_EQ(ctx.recorder().Joined(), "owner tick1 owner tick2");
}

TEST(Run, ATaskStartsOnceAndAwaitsOnce) {
  GameTestContext ctx;
  Task<int> t = Inner(false);
  struct Local {
    // Takes a pointer so that the task stays with the test, which tries to start it once more
    // after the failed second await.
    static Task<> Twice(Task<int>* t) {
      co_await *t;
      co_await *t;
    }
  };
  EXPECT_THROW(duz::test::RunToCompletion(ctx, Local::Twice(&t)), std::logic_error);
  EXPECT_THROW(RunDetached(std::move(t)), std::logic_error);
  // A default-constructed task holds no coroutine and is refused in the same way as a used one.
  Task<> empty;
  EXPECT_THROW(RunDetached(std::move(empty)), std::logic_error);
}

// The coroutine rules that compile-time checks enforce.
namespace {
// A type that is not a component, for the check that a reference to it is refused even in first
// place.
struct Plain {
  int x;
};
}  // namespace
// Values are copied into the coroutine's frame and so outlast the call. A reference could dangle
// after the first wait, so it is refused; a pointer passes, and its target must outlive the task.
static_assert(task_detail::ParametersAllowed<int, std::string, Owner*>::value);
// For a member coroutine the language lists the object itself as a reference in first place, so
// that one has to be let through.
static_assert(task_detail::ParametersAllowed<Owner&, int>::value);  // a member coroutine of a component
static_assert(!task_detail::ParametersAllowed<const std::string&>::value);
static_assert(!task_detail::ParametersAllowed<int, int&>::value);
static_assert(!task_detail::ParametersAllowed<Owner&, std::string&&>::value);
static_assert(!task_detail::ParametersAllowed<const Plain&>::value);

TEST(Run, TasksOfAnUnloadedSceneEndBeforeItsObjectsAreFreed) {
  GameTestContext ctx;
  Owner* owner = nullptr;
  SceneManager::Register("Tests/Async/Unloaded", [&] {
    owner = ctx.Create("owner")->AddComponent<Owner>();
    owner->rec = &ctx.recorder();
  });
  Scene scene = ctx.LoadScene("Unloaded", LoadSceneMode::Additive);
  engine::Run(owner, owner->WatchedTick());
  ctx.Frames(2);
  // The unload is only requested here: the task still ticks in frame 3, which is why the clean-up
  // reads ticks=3 after two full frames.
  SceneManager::UnloadSceneAsync(scene);
  ctx.Frames(2);
  // The watch read the owner while it still existed (the sanitizer build checks the memory).
  EXPECT_NE(ctx.recorder().Joined().find("owner clean-up ticks=3"), std::string::npos) << ctx.recorder().Joined();
  EXPECT_EQ(TaskScheduler::Get().taskCount(), 0u);
}
