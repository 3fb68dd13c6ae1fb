/*
 * Registers a suspended TimedAwaiter with the scheduler, except frame counts, which SuspendWith
 * adds inline.
 */
#include "engine/async/Waits.h"

#include "engine/async/TaskScheduler.h"

namespace engine {

using task_detail::TimedAwaiter;

void TimedAwaiter::Add(bool (*test)(void*), void* context) {
  // `test` and `context` are null without a predicate.
  TaskScheduler::Get().AddTimed(&node_, kind_, amount_, test, context);
}

}  // namespace engine
