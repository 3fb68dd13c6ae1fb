#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskHandle.h"

namespace engine {

class Component;

namespace task_detail {
std::shared_ptr<Scope> OwnedScope(Component* owner, bool sequence);
}

// Starts `task` for `owner` (it runs at once up to its first wait). The task belongs to the
// component: once the component is destroyed the task ends silently, without going on (by its
// next resume point, or the end of that frame, whichever comes first). Disabling the component
// or deactivating its object does not end it. An error that ends it is logged as "unhandled
// task error: <what>". A dead or null owner starts nothing and gives an empty handle.
template <class T>
TaskHandle Run(Component* owner, Task<T> task) {
  auto scope = task_detail::OwnedScope(owner, false);
  if (!scope) return {};
  auto h = task_detail::Release(task);
  return TaskHandle(task_detail::StartRoot(h, h.promise(), std::move(scope), true));
}

// Starts `task` with no owner (fire and forget): it runs until it ends; an error that ends it
// is logged as "unhandled task error: <what>" and goes no further; a cancellation is silent.
template <class T>
TaskHandle RunDetached(Task<T> task) {
  auto h = task_detail::Release(task);
  return TaskHandle(task_detail::StartRoot(h, h.promise(), nullptr, true));
}

// Ends every task that Run started for `owner`, silently.
void StopAllTasks(Component* owner);

}  // namespace engine
