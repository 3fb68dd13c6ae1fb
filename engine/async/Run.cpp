/*
 * Ties tasks to a component through a fresh Scope, and stops the plain ones while leaving its
 * sequences alone.
 */
#include "engine/async/Run.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Component.h"

namespace engine {

namespace task_detail {
std::shared_ptr<Scope> OwnedScope(Component* owner, bool sequence) {
  if (!IsAlive(owner)) return nullptr;
  auto scope = std::make_shared<Scope>();
  scope->owner = owner->lifeToken();
  scope->component = owner;
  scope->sequence = sequence;
  return scope;
}
}  // namespace task_detail

void StopAllTasks(Component* owner) {
  // Without a scheduler there is nothing to stop.
  if (TaskScheduler* s = TaskScheduler::Find()) s->StopOwned(owner, false);
}

}  // namespace engine
