#pragma once

#include <type_traits>

#include "engine/async/CancellationToken.h"
#include "engine/async/Combinators.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

// Waits until the tween completes (true) or is killed, or its target destroyed (false). A tween
// that is already gone gives false without waiting. A cancelled token ends the wait with
// OperationCanceledException; the tween itself runs on.
template <class H>
  requires std::is_base_of_v<TweenHandleBase, H>
Task<bool> AwaitCompletion(H tween, CancellationToken token = {}) {
  if (!tween.IsActive()) co_return false;
  CompletionSource<bool> done;
  tween.WhenDone([done](bool completed) mutable { done.SetResult(completed); });
  Task<bool> wait = done.Task();
  if (token.CanBeCanceled()) co_return co_await WithCancellation(std::move(wait), token);
  co_return co_await std::move(wait);
}

// Keeps the waiting task alive for as long as it is awaited.
class TweenCompletionAwaiter {
 public:
  explicit TweenCompletionAwaiter(Task<bool> task) : task_(std::move(task)), inner_(task_.operator co_await()) {}
  bool await_ready() noexcept { return inner_.await_ready(); }
  template <class P>
  auto await_suspend(std::coroutine_handle<P> parent) noexcept {
    return inner_.await_suspend(parent);
  }
  bool await_resume() { return inner_.await_resume(); }

 private:
  Task<bool> task_;
  task_detail::TaskAwaiter<bool> inner_;
};

// `co_await tween` and `co_await sequence` wait like AwaitCompletion.
inline TweenCompletionAwaiter operator co_await(Tween tween) { return TweenCompletionAwaiter(AwaitCompletion(tween)); }
inline TweenCompletionAwaiter operator co_await(Sequence sequence) {
  return TweenCompletionAwaiter(AwaitCompletion(sequence));
}

}  // namespace engine
