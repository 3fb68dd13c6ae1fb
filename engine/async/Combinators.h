#pragma once

// Combinators over tasks. Each one starts its tasks when it is awaited, as tasks of their own
// in the awaiting task's ownership: they go on after the combinator has its outcome (their
// later results are dropped, a later error other than a cancellation is logged as an
// unhandled task error), and they end with the awaiting task's owner.

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/DelayType.h"
#include "engine/async/Task.h"
#include "engine/async/TaskInternals.h"
#include "engine/async/TimeoutException.h"

namespace engine {

template <class T>
struct WhenAnyResult {
  std::size_t index;
  T value;
};

namespace task_detail {

template <class T>
using ValueOf = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

std::weak_ptr<RootState> Spawn(const std::shared_ptr<Scope>& scope, Task<> child);
void KillRoot(const std::weak_ptr<RootState>& root);

struct JoinBase {
  bool done = false;
  std::size_t winner = 0;
  std::exception_ptr error;
  WaitList waiters;

  void Fail(std::exception_ptr e) {
    if (done) {
      ReportUnobserved(e);
      return;
    }
    error = std::move(e);
    Finish(winner);
  }
  void Finish(std::size_t index) {
    done = true;
    winner = index;
    waiters.WakeAll();
  }
};

template <class T>
struct AllState : JoinBase {
  explicit AllState(std::size_t n) : remaining(n), values(n) {}
  std::size_t remaining;
  std::vector<std::optional<ValueOf<T>>> values;
  void Succeed(std::size_t index, ValueOf<T> v) {
    if (done) return;
    values[index].emplace(std::move(v));
    if (--remaining == 0) Finish(index);
  }
};

template <class T>
struct AnyState : JoinBase {
  std::optional<ValueOf<T>> value;
  void Succeed(std::size_t index, ValueOf<T> v) {
    if (done) return;
    value.emplace(std::move(v));
    Finish(index);
  }
};

template <class... Ts>
struct TupleState : JoinBase {
  std::size_t remaining = sizeof...(Ts);
  std::tuple<std::optional<ValueOf<Ts>>...> values;
  template <std::size_t I, class V>
  void Succeed(std::integral_constant<std::size_t, I>, V v) {
    if (done) return;
    std::get<I>(values).emplace(std::move(v));
    if (--remaining == 0) Finish(I);
  }
};

template <class T>
Task<ValueOf<T>> AsValue(Task<T> task) {
  if constexpr (std::is_void_v<T>) {
    co_await std::move(task);
    co_return std::monostate{};
  } else {
    co_return co_await std::move(task);
  }
}

// One child: reports its outcome to the shared state and never throws. `index` is a number,
// or a std::integral_constant for a tuple's slot.
template <class T, class State, class Index>
Task<> JoinChild(Task<T> task, std::shared_ptr<State> state, Index index) {
  std::exception_ptr error;
  std::optional<ValueOf<T>> result;
  try {
    result.emplace(co_await AsValue(std::move(task)));
  } catch (...) {
    error = std::current_exception();
  }
  if (error) {
    state->Fail(std::move(error));
  } else {
    state->Succeed(index, std::move(*result));
  }
}

Task<> TimerChild(float seconds, DelayType type, std::shared_ptr<JoinBase> state);

// Starts every task as a child and waits for the state's outcome; rethrows a failure.
template <class T, class State>
Task<> JoinList(std::vector<Task<T>> tasks, std::shared_ptr<State> state) {
  auto scope = co_await CurrentScopeAwaiter();
  for (std::size_t i = 0; i < tasks.size(); ++i) Spawn(scope, JoinChild(std::move(tasks[i]), state, i));
  co_await ParkAwaiter(state->waiters, state->done);
  if (state->error) std::rethrow_exception(state->error);
}

template <class... Ts, std::size_t... I>
Task<std::tuple<ValueOf<Ts>...>> WhenAllTuple(std::index_sequence<I...>, Task<Ts>... tasks) {
  auto state = std::make_shared<TupleState<Ts...>>();
  auto scope = co_await CurrentScopeAwaiter();
  (Spawn(scope, JoinChild(std::move(tasks), state, std::integral_constant<std::size_t, I>{})), ...);
  co_await ParkAwaiter(state->waiters, state->done);
  if (state->error) std::rethrow_exception(state->error);
  co_return std::tuple<ValueOf<Ts>...>(std::move(*std::get<I>(state->values))...);
}

}  // namespace task_detail

// Waits for every task. Fails as soon as one fails, with that task's exception; the others go
// on. Typed tasks give their values in order.
template <class T>
Task<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>> WhenAll(std::vector<Task<T>> tasks) {
  auto state = std::make_shared<task_detail::AllState<T>>(tasks.size());
  if (!tasks.empty()) co_await task_detail::JoinList(std::move(tasks), state);
  if constexpr (std::is_void_v<T>) {
    co_return;
  } else {
    std::vector<T> values;
    values.reserve(state->values.size());
    for (auto& v : state->values) values.push_back(std::move(*v));
    co_return values;
  }
}

// The same over a list of arguments: void when every task is void, else a tuple of the values
// (std::monostate for a void task).
template <class... Ts>
  requires(sizeof...(Ts) > 0)
auto WhenAll(Task<Ts>... tasks) {
  if constexpr ((std::is_void_v<Ts> && ...)) {
    std::vector<Task<>> list;
    list.reserve(sizeof...(Ts));
    (list.push_back(std::move(tasks)), ...);
    return WhenAll(std::move(list));
  } else {
    return task_detail::WhenAllTuple(std::index_sequence_for<Ts...>{}, std::move(tasks)...);
  }
}

// Waits for the first task to end and takes its outcome: its index (and value), or its
// exception. The others go on.
template <class T>
Task<std::conditional_t<std::is_void_v<T>, std::size_t, WhenAnyResult<T>>> WhenAny(std::vector<Task<T>> tasks) {
  if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
  auto state = std::make_shared<task_detail::AnyState<T>>();
  co_await task_detail::JoinList(std::move(tasks), state);
  if constexpr (std::is_void_v<T>) {
    co_return state->winner;
  } else {
    co_return WhenAnyResult<T>{state->winner, std::move(*state->value)};
  }
}

template <class T, class... Ts>
  requires(std::is_same_v<T, Ts> && ...)
auto WhenAny(Task<T> first, Task<Ts>... rest) {
  std::vector<Task<T>> list;
  list.reserve(1 + sizeof...(Ts));
  list.push_back(std::move(first));
  (list.push_back(std::move(rest)), ...);
  return WhenAny(std::move(list));
}

// The task's outcome, or TimeoutException once `seconds` have passed first. The task goes on
// after a time-out and may finish late, harmlessly.
template <class T>
Task<T> WithTimeout(Task<T> task, float seconds, DelayType type = DelayType::Scaled) {
  auto state = std::make_shared<task_detail::AnyState<T>>();
  auto scope = co_await task_detail::CurrentScopeAwaiter();
  task_detail::Spawn(scope, task_detail::JoinChild(std::move(task), state, std::size_t{0}));
  if (!state->done) {
    auto timer = task_detail::Spawn(scope, task_detail::TimerChild(seconds, type, state));
    co_await task_detail::ParkAwaiter(state->waiters, state->done);
    task_detail::KillRoot(timer);
  }
  if (state->error) std::rethrow_exception(state->error);
  if (state->winner != 0) throw TimeoutException();
  if constexpr (std::is_void_v<T>) {
    co_return;
  } else {
    co_return std::move(*state->value);
  }
}

// The task's outcome, or OperationCanceledException once `token` is canceled first. The task
// goes on after a cancellation (give it the token too to end it).
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  auto state = std::make_shared<task_detail::AnyState<T>>();
  auto scope = co_await task_detail::CurrentScopeAwaiter();
  task_detail::Spawn(scope, task_detail::JoinChild(std::move(task), state, std::size_t{0}));
  co_await task_detail::ParkAwaiter(state->waiters, state->done, token);
  if (state->error) std::rethrow_exception(state->error);
  if constexpr (std::is_void_v<T>) {
    co_return;
  } else {
    co_return std::move(*state->value);
  }
}

}  // namespace engine
