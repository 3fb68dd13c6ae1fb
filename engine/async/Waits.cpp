#include "engine/async/Waits.h"

#include "engine/async/TaskScheduler.h"

namespace engine {

using task_detail::TimedAwaiter;

void TimedAwaiter::Add(bool (*test)(void*), void* context) {
  TaskScheduler& scheduler = TaskScheduler::Get();
  if (kind_ == task_detail::WaitKind::Frames) {
    scheduler.AddFrames(&node_, amount_);
  } else {
    scheduler.AddTimed(&node_, kind_, amount_, test, context);
  }
}

}  // namespace engine
