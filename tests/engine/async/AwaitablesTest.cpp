/*
 * Checks awaiting engine operations and callbacks from coroutines. The tasks run detached while
 * the test drives the frames, and they report through a recorder or a shared value. Stamp adds the
 * frame number to the text, so the record shows when each task resumed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/async/AsyncOperationAwaiter.h"
#include "engine/async/CancellationSource.h"
#include "engine/async/Run.h"
#include "engine/async/WaitForCallback.h"
#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/GameTestContext.h"
#include "tests/support/TaskRunner.h"

using namespace engine;
using duz::test::GameTestContext;
using duz::test::Recorder;
using duz::test::Stamp;

namespace {
// The name is taken by value because a coroutine copies its parameters into its frame; a reference
// could dangle after the first suspension. The recorder is only pointed to and must outlive the
// task.
Task<> LoadThenMark(std::string scene, Recorder* rec) {
  auto op = SceneManager::LoadSceneAsync(scene, LoadSceneMode::Additive);
  co_await op;
  rec->Add(Stamp(std::string(op->failed() ? "failed " : "loaded ") + scene + " "));
}
}  // namespace

TEST(Awaitables, AwaitingASceneLoadResumesAfterItIsDone) {
  GameTestContext ctx;
  Recorder& rec = ctx.recorder();
  SceneManager::Register("Tests/Async/Extra", [] {});
  RunDetached(LoadThenMark("Extra", &rec));
  RunDetached(LoadThenMark("Missing", &rec));  // fails at once, so no wait
  ctx.Frames(4);
  // Missing was started second but is recorded first, in frame 0, because awaiting a finished
  // operation does not suspend.
  EXPECT_EQ(rec.Joined(), "failed Missing 0 loaded Extra 3");
}

TEST(Awaitables, UnloadingUnusedAssetsIsDoneAtOnceAndKeepsWhatIsLoaded) {
  GameTestContext ctx;
  struct Tuning : Asset {};
  Resources::Register("Tests/Async/Tuning", [] { return std::make_shared<Tuning>(); });
  Asset* before = Resources::LoadAsset("Tests/Async/Tuning");
  // A static member function keeps all it needs in its parameters. The captures of a coroutine
  // lambda would die with the lambda object.
  struct Local {
    static Task<> Unload(Recorder* rec) {
      co_await Resources::UnloadUnusedAssets();
      rec->Add(Stamp("unloaded "));
    }
  };
  RunDetached(Local::Unload(&ctx.recorder()));
  // No frame has run, so the task went through to its end inside RunDetached.
  EXPECT_EQ(ctx.recorder().Joined(), "unloaded 0");
  EXPECT_EQ(Resources::LoadAsset("Tests/Async/Tuning"), before);
}

TEST(Awaitables, ASceneLoadWaitCanBeCanceled) {
  GameTestContext ctx;
  SceneManager::Register("Tests/Async/Extra", [] {});
  CancellationSource cts;
  auto op = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
  // Holds the load back, so the wait is surely still pending when it is canceled.
  op->allowSceneActivation = false;
  auto out = std::make_shared<bool>(false);
  struct Local {
    static Task<> Wait(std::shared_ptr<AsyncOperation> op, CancellationToken token, std::shared_ptr<bool> out) {
      try {
        co_await Await(op, token);
      } catch (const OperationCanceledException&) {
        *out = true;
      }
    }
  };
  RunDetached(Local::Wait(op, cts.Token(), out));
  ctx.Frames(3);
  cts.Cancel();
  ctx.Frame();
  EXPECT_TRUE(*out);
  // Canceling ended only the wait; the operation itself lives on and can still finish.
  op->allowSceneActivation = true;
  ctx.Frames(2);  // completing later reaches no dead wait
  EXPECT_TRUE(op->isDone());
}

TEST(Awaitables, WaitForCallbackTakesTheFirstCallAndDropsItsSubscription) {
  GameTestContext ctx;
  auto scored = std::make_shared<Event<int>>();
  struct Local {
    static Task<int> FirstScore(std::shared_ptr<Event<int>> ev) {
      // The returned subscription is scoped, so the listener goes away when the wait lets go of
      // it.
      auto subscribe = [ev](std::function<void(int)> done) {
        return ScopedSubscription(ev->Subscribe(std::move(done)));
      };
      co_return co_await WaitForCallback<int>(subscribe);
    }
  };
  auto value = std::make_shared<int>(0);
  struct Keep {
    // Owns the moved task while it is awaited and hands its result out through the shared pointer.
    static Task<> Store(Task<int> t, std::shared_ptr<int> out) { *out = co_await std::move(t); }
  };
  RunDetached(Keep::Store(Local::FirstScore(scored), value));
  // The subscription exists as soon as the task starts, so a raise before the next frame is not
  // missed.
  EXPECT_EQ(scored->Count(), 1u);
  ctx.Frame();
  scored->Raise(3);
  // The wait was already answered by the 3; this second raise must not replace it.
  scored->Raise(4);
  ctx.Frame();
  EXPECT_EQ(*value, 3);
  EXPECT_EQ(scored->Count(), 0u);

  CancellationSource cts;
  bool called = false;
  struct Void {
    static Task<> Wait(bool* called, CancellationToken token) {
      co_await WaitForCallback([called](std::function<void()>) { *called = true; }, token);
    }
  };
  // Canceled before the wait begins, so the exception has to come out of the first await.
  cts.Cancel();
  EXPECT_THROW(duz::test::RunToCompletion(ctx, Void::Wait(&called, cts.Token()), 3), OperationCanceledException);
}
