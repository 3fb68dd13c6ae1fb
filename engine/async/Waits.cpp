#include "engine/async/Waits.h"

#include "engine/async/TaskScheduler.h"

namespace engine {

using task_detail::TimedAwaiter;
using task_detail::WaitKind;

void TimedAwaiter::Add(bool (*test)(void*), void* context) {
  TaskScheduler::Get().AddTimed(&node_, kind_, amount_, test, context);
}

TimedAwaiter Delay(float seconds, CancellationToken token) {
  return TimedAwaiter(WaitKind::Scaled, seconds, std::move(token));
}

TimedAwaiter Delay(float seconds, DelayType type, CancellationToken token) {
  return TimedAwaiter(type == DelayType::Scaled ? WaitKind::Scaled : WaitKind::Unscaled, seconds, std::move(token));
}

TimedAwaiter NextFrame(CancellationToken token) { return TimedAwaiter(WaitKind::Frames, 1.0, std::move(token)); }

TimedAwaiter Frames(int count, CancellationToken token) {
  return TimedAwaiter(WaitKind::Frames, count, std::move(token));
}

TimedAwaiter EndOfFrame(CancellationToken token) { return TimedAwaiter(WaitKind::EndOfFrame, 0.0, std::move(token)); }

TimedAwaiter FixedStep(CancellationToken token) { return TimedAwaiter(WaitKind::FixedStep, 0.0, std::move(token)); }

}  // namespace engine
