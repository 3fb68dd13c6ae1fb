/*
 * Detached coroutine tasks await tweens and record the outcome as one word each, so a single test
 * can follow a completed tween, a killed one and a cancelled wait. The tasks advance while the
 * test context runs frames, so every check comes after some time has been played. The recorder is
 * shared and never cleared, which is why the expected string grows from step to step.
 */
#include <gtest/gtest.h>

#include "engine/async/CancellationSource.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Run.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwaiter.h"
#include "engine/tween/Tweens.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

namespace {
Task<> MoveThenMark(Transform* t, duz::test::Recorder* rec) {
  bool completed = co_await Tweens::Move(t, Vector3(1, 0, 0), 0.5f);
  rec->Add(completed ? "completed" : "killed");
}
Task<> WaitKilled(Tween tween, duz::test::Recorder* rec) {
  bool completed = co_await tween;
  rec->Add(completed ? "completed" : "killed");
}
Task<> WaitCancelled(Tween tween, CancellationToken token, duz::test::Recorder* rec) {
  try {
    co_await AwaitCompletion(tween, token);
  } catch (const OperationCanceledException&) {
    rec->Add("cancelled");
  }
}
}  // namespace

TEST(TweenAwaiter, TasksResumeWhenTheTweenCompletesOrDies) {
  GameTestContext ctx;
  Transform* t = ctx.Create()->transform();
  RunDetached(MoveThenMark(t, &ctx.recorder()));
  // 0.45 s falls short of the 0.5 s move, so the task is still waiting; 0.2 s more makes 0.65 s
  // and passes its end.
  ctx.Seconds(0.45f);
  EXPECT_EQ(ctx.recorder().Joined(), "");
  ctx.Seconds(0.2f);
  EXPECT_EQ(ctx.recorder().Joined(), "completed");
  EXPECT_EQ(t->position(), Vector3(1, 0, 0));

  GameObject* victim = ctx.Create("victim");
  Tween tween = Tweens::Move(victim->transform(), Vector3(0, 5, 0), 1.0f);
  RunDetached(WaitKilled(tween, &ctx.recorder()));
  ctx.Frame();
  Object::Destroy(victim);
  ctx.Frames(3);
  EXPECT_EQ(ctx.recorder().Joined(), "completed killed");

  CancellationSource cancel;
  Tween slow = Tweens::Move(t, Vector3(0, 0, 9), 5.0f);
  RunDetached(WaitCancelled(slow, cancel.Token(), &ctx.recorder()));
  ctx.Frame();
  cancel.Cancel();
  ctx.Frames(2);
  EXPECT_EQ(ctx.recorder().Joined(), "completed killed cancelled");
  // Cancelling ended the wait alone: the 5 s tween has played only a few frames and goes on.
  EXPECT_TRUE(slow.IsActive());
}
