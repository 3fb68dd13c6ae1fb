#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "engine/async/TaskInternals.h"

namespace engine {

// A one-shot result that tasks can await, completed from a callback (a tween's OnComplete or
// OnKill, a button, an SDK answer). The first set wins; later sets are ignored and return
// false. Copies share one result, so a copy can be captured by a callback. Awaiting tasks
// resume at the next task resume point; `Task()` can be awaited by any number of tasks (each
// gets a copy of the value). Main thread only.
template <class T = void>
class CompletionSource {
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

 public:
  CompletionSource() : state_(std::make_shared<State>()) {}

  bool SetResult()
    requires std::is_void_v<T>
  {
    return Settle(Status::Succeeded, [](State&) {});
  }
  bool SetResult(Value value)
    requires(!std::is_void_v<T>)
  {
    return Settle(Status::Succeeded, [&value](State& s) { s.value.emplace(std::move(value)); });
  }
  bool SetException(std::exception_ptr error) {
    return Settle(Status::Failed, [&error](State& s) { s.error = std::move(error); });
  }
  template <class E>
    requires(!std::is_same_v<std::decay_t<E>, std::exception_ptr>)
  bool SetException(E error) {
    return SetException(std::make_exception_ptr(std::move(error)));
  }
  // Awaiting tasks end their wait with OperationCanceledException.
  bool SetCanceled() {
    return Settle(Status::Canceled, [](State&) {});
  }

  bool IsCompleted() const { return state_->status != Status::Pending; }

  engine::Task<T> Task() const { return Await(state_); }

 private:
  enum class Status { Pending, Succeeded, Failed, Canceled };
  struct State {
    Status status = Status::Pending;
    std::optional<Value> value;
    std::exception_ptr error;
    task_detail::WaitList waiters;
  };

  template <class Fill>
  bool Settle(Status status, Fill&& fill) {
    State& s = *state_;
    if (s.status != Status::Pending) return false;
    fill(s);
    s.status = status;
    s.waiters.WakeAll();
    return true;
  }

  static engine::Task<T> Await(std::shared_ptr<State> state) {
    co_await task_detail::ParkAwaiter(state->waiters, state->status != Status::Pending);
    if (state->status == Status::Failed) std::rethrow_exception(state->error);
    if (state->status == Status::Canceled) throw OperationCanceledException();
    if constexpr (std::is_void_v<T>) {
      co_return;
    } else {
      co_return *state->value;
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
