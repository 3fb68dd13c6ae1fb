#pragma once

// The waits of a task. Every wait takes an optional cancellation token: a canceled wait ends
// the task there with OperationCanceledException (at once when the token already is canceled).
//
// A wait that begins in frame N finishes in frame N+1 at the earliest, so a zero wait still
// yields one frame; these finish at the task resume point, after the updates. Two waits finish
// elsewhere in the frame: EndOfFrame() at the end of the frame it began in (after rendering),
// and FixedStep() after the physics of the next fixed step (the next frame's first step, or,
// for a wait begun inside a fixed step, the step after it).

#include <cstdint>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/DelayType.h"
#include "engine/async/TaskInternals.h"
#include "engine/async/TaskScheduler.h"

namespace engine {

namespace task_detail {

// A frame wait or a delay without a token: nothing can cancel it or fail it, so it is only the
// scheduler's part of a wait and its resumption checks nothing.
class PlainAwaiter {
 public:
  PlainAwaiter(const PlainAwaiter&) = delete;
  PlainAwaiter& operator=(const PlainAwaiter&) = delete;
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}

 protected:
  PlainAwaiter() = default;
  ~PlainAwaiter() {
    if (core_.where != WaitCore::Where::None) core_.Leave();
  }
  WaitCore core_;
};

class PlainFrameAwaiter : public PlainAwaiter {
 public:
  explicit PlainFrameAwaiter(int count) : frames_(count > 1 ? count : 1) {}
  template <class P>
  [[gnu::always_inline]] void await_suspend(std::coroutine_handle<P> h) {
    core_.Suspend(h);
    core_.root->scheduler->AddFrames(&core_, std::int64_t{frames_});
  }

 private:
  int frames_;  // at least one
};

class PlainDelayAwaiter : public PlainAwaiter {
 public:
  PlainDelayAwaiter(WaitKind kind, double seconds) : seconds_(seconds), kind_(kind) {}
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    core_.Suspend(h);
    TaskScheduler::Get().AddDelay(&core_, kind_, seconds_);
  }

 private:
  double seconds_;
  WaitKind kind_;
};

class TimedAwaiter {
 public:
  TimedAwaiter(WaitKind kind, double amount, CancellationToken token)
      : node_(std::move(token)), amount_(amount), kind_(kind) {}
  bool await_ready() { return node_.CanceledBeforeStart(); }
  template <class P>
  [[gnu::always_inline]] void await_suspend(std::coroutine_handle<P> h) {
    SuspendWith(h, nullptr, nullptr);
  }
  void await_resume() { node_.Resumed(); }

 protected:
  template <class P>
  [[gnu::always_inline]] void SuspendWith(std::coroutine_handle<P> h, bool (*test)(void*), void* context) {
    node_.Suspend(h);
    if (kind_ == WaitKind::Frames) {
      TaskScheduler::Get().AddFrames(&node_, amount_);
    } else {
      Add(test, context);
    }
  }

 private:
  void Add(bool (*test)(void*), void* context);
  WaitNode node_;
  double amount_;
  WaitKind kind_;
};

// Asks the predicate once per frame at the task resume point, from the next frame on.
template <class Pred>
class PredicateAwaiter : public TimedAwaiter {
 public:
  template <class P>
  PredicateAwaiter(P&& pred, WaitKind kind, CancellationToken token)
      : TimedAwaiter(kind, 0.0, std::move(token)), pred_(std::forward<P>(pred)) {}
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    SuspendWith(h, &Test, this);
  }

 private:
  static bool Test(void* self) { return static_cast<bool>(static_cast<PredicateAwaiter*>(self)->pred_()); }
  Pred pred_;
};

// A predicate wait that also ends, without an error, after `amount` seconds of scaled time;
// it gives whether the predicate came true.
template <class Pred>
class BoundedPredicateAwaiter : public TimedAwaiter {
 public:
  template <class P>
  BoundedPredicateAwaiter(P&& pred, float seconds, CancellationToken token)
      : TimedAwaiter(WaitKind::UntilOrTimeout, seconds, std::move(token)), pred_(std::forward<P>(pred)) {}
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    SuspendWith(h, &Test, this);
  }
  bool await_resume() {
    TimedAwaiter::await_resume();
    return met_;
  }

 private:
  static bool Test(void* self) {
    auto* me = static_cast<BoundedPredicateAwaiter*>(self);
    me->met_ = static_cast<bool>(me->pred_());
    return me->met_;
  }
  Pred pred_;
  bool met_ = false;
};

}  // namespace task_detail

// `seconds` of scaled game time (stops at time scale 0).
inline task_detail::PlainDelayAwaiter Delay(float seconds) {
  return task_detail::PlainDelayAwaiter(task_detail::WaitKind::Scaled, seconds);
}
inline task_detail::TimedAwaiter Delay(float seconds, CancellationToken token) {
  return task_detail::TimedAwaiter(task_detail::WaitKind::Scaled, seconds, std::move(token));
}
inline task_detail::PlainDelayAwaiter Delay(float seconds, DelayType type) {
  return task_detail::PlainDelayAwaiter(
      type == DelayType::Scaled ? task_detail::WaitKind::Scaled : task_detail::WaitKind::Unscaled, seconds);
}
inline task_detail::TimedAwaiter Delay(float seconds, DelayType type, CancellationToken token) {
  return task_detail::TimedAwaiter(type == DelayType::Scaled ? task_detail::WaitKind::Scaled
                                                             : task_detail::WaitKind::Unscaled,
                                   seconds, std::move(token));
}
// The next frame's task resume point.
inline task_detail::PlainFrameAwaiter NextFrame() {
  return task_detail::PlainFrameAwaiter(1);
}
inline task_detail::TimedAwaiter NextFrame(CancellationToken token) {
  return task_detail::TimedAwaiter(task_detail::WaitKind::Frames, 1.0, std::move(token));
}
// `count` frames on (at least one).
inline task_detail::PlainFrameAwaiter Frames(int count) {
  return task_detail::PlainFrameAwaiter(count);
}
inline task_detail::TimedAwaiter Frames(int count, CancellationToken token) {
  return task_detail::TimedAwaiter(task_detail::WaitKind::Frames, count, std::move(token));
}
// The end of this frame, after rendering.
inline task_detail::TimedAwaiter EndOfFrame(CancellationToken token = {}) {
  return task_detail::TimedAwaiter(task_detail::WaitKind::EndOfFrame, 0.0, std::move(token));
}
// After the physics of the next fixed step.
inline task_detail::TimedAwaiter FixedStep(CancellationToken token = {}) {
  return task_detail::TimedAwaiter(task_detail::WaitKind::FixedStep, 0.0, std::move(token));
}

namespace task_detail {
template <class Pred>
PredicateAwaiter<std::decay_t<Pred>> PredicateWait(Pred&& pred, WaitKind kind, CancellationToken token) {
  static_assert(SafeCallableArgument<Pred>(),
                "GCC destroys this lambda twice inside co_await: name it first (see engine/async/Task.h)");
  return PredicateAwaiter<std::decay_t<Pred>>(std::forward<Pred>(pred), kind, std::move(token));
}
}  // namespace task_detail

// Until `pred()` is true; an exception from it ends the wait with that exception. A lambda
// written in the co_await may capture pointers and numbers only (GCC 12, see Task.h); name a
// lambda that captures more before the co_await.
template <class Pred>
auto WaitUntil(Pred&& pred, CancellationToken token = {}) {
  return task_detail::PredicateWait(std::forward<Pred>(pred), task_detail::WaitKind::Until, std::move(token));
}
// Until `pred()` is true, or at most `timeoutSeconds` of scaled game time: the time-out ends
// the wait without an error. Gives true when the predicate came true (same rules).
template <class Pred>
auto WaitUntil(Pred&& pred, float timeoutSeconds, CancellationToken token = {}) {
  static_assert(task_detail::SafeCallableArgument<Pred>(),
                "GCC destroys this lambda twice inside co_await: name it first (see engine/async/Task.h)");
  return task_detail::BoundedPredicateAwaiter<std::decay_t<Pred>>(std::forward<Pred>(pred), timeoutSeconds,
                                                                   std::move(token));
}
// While `pred()` is true (same rules).
template <class Pred>
auto WaitWhile(Pred&& pred, CancellationToken token = {}) {
  return task_detail::PredicateWait(std::forward<Pred>(pred), task_detail::WaitKind::While, std::move(token));
}

}  // namespace engine
