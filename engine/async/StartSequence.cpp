/*
 * Starts, stops and mass-stops tasks whose Scope has `sequence` set, which makes them end when the
 * owner's object goes inactive.
 */
#include "engine/async/StartSequence.h"

#include "engine/async/Run.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

TaskHandle StartSequence(Component* owner, Task<> routine) {
  if (!IsAlive(owner)) return {};
  GameObject* go = owner->gameObject();
  if (!go || !go->activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the the game object '" + (go ? go->name() : owner->name()) +
               "' is inactive!");
    return {};
  }
  // The coroutine is taken over after both refusals; on an early return `routine` still owns its
  // frame and destroys it.
  auto h = task_detail::Release(routine);
  return TaskHandle(task_detail::StartRoot(h, h.promise(), task_detail::OwnedScope(owner, true), true));
}

void StopSequence(const TaskHandle& handle) {
  handle.Stop();
}

void StopAllSequences(Component* owner) {
  if (TaskScheduler* s = TaskScheduler::Find()) s->StopOwned(owner, true);
}

}  // namespace engine
