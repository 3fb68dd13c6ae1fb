/*
 * Starts and ends the child tasks that the combinator templates run, and supplies the timer that
 * competes with a task for the outcome.
 */
#include "engine/async/Combinators.h"

#include "engine/async/TaskScheduler.h"
#include "engine/async/Waits.h"

namespace engine::task_detail {

std::weak_ptr<RootState> Spawn(const std::shared_ptr<Scope>& scope, Task<> child) {
  auto h = Release(child);
  return StartRoot(h, h.promise(), scope, false);
}

void KillRoot(const std::weak_ptr<RootState>& weak) {
  auto root = weak.lock();
  if (root && !root->ended) TaskScheduler::Get().Kill(root.get());
}

Task<> TimerChild(float seconds, DelayType type, std::shared_ptr<JoinBase> state) {
  co_await Delay(seconds, type);
  // Index 1 means the time ran out; WithTimeout gives its task index 0.
  if (!state->done) state->Finish(1);
}

}  // namespace engine::task_detail
