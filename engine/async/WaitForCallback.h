#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/Combinators.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"

namespace engine {

namespace task_detail {
template <class T>
struct CallbackOf {
  using type = std::function<void(T)>;
};
template <>
struct CallbackOf<void> {
  using type = std::function<void()>;
};
}  // namespace task_detail

namespace task_detail {
template <class T, class Subscribe>
Task<T> WaitForCallbackImpl(Subscribe subscribe, CancellationToken token) {
  CompletionSource<T> done;
  typename CallbackOf<T>::type callback;
  if constexpr (std::is_void_v<T>) {
    callback = [done]() mutable { done.SetResult(); };
  } else {
    callback = [done](T value) mutable { done.SetResult(std::move(value)); };
  }
  auto wait = token.CanBeCanceled() ? WithCancellation(done.Task(), std::move(token)) : done.Task();
  using Kept = decltype(subscribe(callback));
  if constexpr (std::is_void_v<Kept>) {
    subscribe(std::move(callback));
    co_return co_await std::move(wait);
  } else {
    Kept kept = subscribe(std::move(callback));
    co_return co_await std::move(wait);
  }
}
}  // namespace task_detail

// Awaits one call of a callback. `subscribe` is called with a one-shot function to call (with
// the value, for a typed wait); what it returns (a ScopedSubscription, say) is kept until the
// wait ends, so the subscription goes with the wait. Calls after the first are ignored.
//   auto subscribe = [ev](std::function<void(int)> done) { return ScopedSubscription(ev->Subscribe(done)); };
//   int score = co_await WaitForCallback<int>(subscribe);
// (A lambda that captures more than pointers and numbers is named first: GCC 12, see Task.h.)
template <class T = void, class Subscribe>
Task<T> WaitForCallback(Subscribe&& subscribe, CancellationToken token = {}) {
  static_assert(task_detail::SafeCallableArgument<Subscribe>(),
                "GCC destroys this lambda twice inside co_await: name it first (see engine/async/Task.h)");
  return task_detail::WaitForCallbackImpl<T, std::decay_t<Subscribe>>(std::forward<Subscribe>(subscribe),
                                                                      std::move(token));
}

}  // namespace engine
