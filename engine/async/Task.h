#pragma once

// Coroutine tasks resumed by the frame loop.
//
// A task is lazy: it starts when it is awaited or run (Run, RunDetached, StartSequence,
// Forget), and it runs at once up to its first wait. After that only the frame loop resumes
// it. Exceptions propagate through co_await; one that nobody observes is logged as
// "unhandled task error: <what>", and a cancellation that ends a task is no error.
//
// Rules for writing a task:
//  - No capturing lambdas as coroutines: the closure and its captures are gone by the time the
//    task resumes. Write a function (or a member function) instead.
//  - Parameters by value: pointers, Refs, copies. A task starts later than the call that made
//    it, so a reference parameter may already dangle at its first line. Reference parameters
//    do not compile; member coroutines compile for engine objects and other polymorphic classes.
//  - No reference or raw pointer to engine data kept across a wait: the object may be destroyed
//    meanwhile. Keep a Ref and test it after the wait, or let the owner end the task.
//  - A task that an owner ends (destroyed, stopped, deactivated) is destroyed without running
//    further: only its locals' destructors run, and they must not use the owner, which may
//    already be gone (a scene unload frees it before the frame loop sees it).
//  - GCC 12 destroys twice a lambda with captures, or a braced aggregate (`Foo{a, b}`), written
//    inside a co_await expression (a compiler bug: a double free when a capture owns memory).
//    Name such a value first and pass the name:
//        auto ready = [target] { return !target; };   // target is a Ref
//        co_await WaitUntil(ready);
//    Lambdas that capture only pointers and numbers are harmless; the waits here refuse the
//    others at compile time.

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/TaskHandle.h"
#include "engine/async/TaskInternals.h"

namespace engine {

template <class T = void>
class Task;

namespace task_detail {

template <class T>
struct Promise final : PromiseBase {
  std::optional<T> value;
  Task<T> get_return_object() noexcept;
  template <class U = T>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
  T TakeResult() {
    if (error) std::rethrow_exception(error);
    return std::move(*value);
  }
};

template <>
struct Promise<void> final : PromiseBase {
  Task<void> get_return_object() noexcept;
  void return_void() const noexcept {}
  void TakeResult() const {
    if (error) std::rethrow_exception(error);
  }
};

template <class T>
class TaskAwaiter {
 public:
  explicit TaskAwaiter(std::coroutine_handle<Promise<T>> child) : child_(child) {}
  bool await_ready() const noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    static_assert(std::is_base_of_v<PromiseBase, P>, "an engine::Task can only be awaited inside an engine::Task");
    auto& child = child_.promise();
    child.continuation = parent;
    child.root = parent.promise().root;
    return child_;
  }
  T await_resume() { return child_.promise().TakeResult(); }

 private:
  std::coroutine_handle<Promise<T>> child_;
};

// Starts a task as a root of its own in `scope` (a new detached scope when null).
std::shared_ptr<RootState> StartRoot(std::coroutine_handle<> frame, PromiseBase& promise, std::shared_ptr<Scope> scope,
                                     bool reportErrors);

template <class T>
std::coroutine_handle<Promise<T>> Release(Task<T>& task);

// A reference parameter is refused; the first one may be the object of a member coroutine,
// accepted for polymorphic classes (engine objects) and empty ones (captureless lambdas; a
// lambda's closure is still incomplete inside its body, so captures cannot be told apart).
template <class C, class = void>
struct IsComplete : std::false_type {};
template <class C>
struct IsComplete<C, std::void_t<decltype(sizeof(C))>> : std::true_type {};

template <class A>
constexpr bool ObjectParameterAllowed() {
  if constexpr (!std::is_reference_v<A>) {
    return true;
  } else {
    using C = std::remove_cvref_t<A>;
    if constexpr (!std::is_class_v<C>) {
      return false;
    } else if constexpr (!IsComplete<C>::value) {
      return true;
    } else {
      return std::is_polymorphic_v<C> || std::is_empty_v<C>;
    }
  }
}
template <class... A>
struct ParametersAllowed : std::true_type {};
template <class First, class... Rest>
struct ParametersAllowed<First, Rest...>
    : std::bool_constant<ObjectParameterAllowed<First>() && (!std::is_reference_v<Rest> && ...)> {};

}  // namespace task_detail

// A lazy coroutine with a result of type T (or none). Move-only; awaited once.
template <class T>
class [[nodiscard]] Task {
  static_assert(!std::is_reference_v<T>, "a task returns a value, not a reference");

 public:
  using promise_type = task_detail::Promise<T>;
  using value_type = T;

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  // Holds a coroutine that has not been handed to Run or RunDetached.
  bool valid() const { return static_cast<bool>(handle_); }

  task_detail::TaskAwaiter<T> operator co_await() & { return task_detail::TaskAwaiter<T>(Begin()); }
  task_detail::TaskAwaiter<T> operator co_await() && { return task_detail::TaskAwaiter<T>(Begin()); }

  // Runs it detached: nobody waits; an error goes to the log.
  void Forget() {
    auto h = task_detail::Release(*this);
    task_detail::StartRoot(h, h.promise(), nullptr, true);
  }

 private:
  friend promise_type;
  friend std::coroutine_handle<promise_type> task_detail::Release<T>(Task<T>& task);
  explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}

  std::coroutine_handle<promise_type> Begin() {
    if (!handle_) throw std::logic_error("awaiting an empty task");
    if (handle_.promise().started) throw std::logic_error("a task can be awaited only once");
    handle_.promise().started = true;
    return handle_;
  }
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  std::coroutine_handle<promise_type> handle_;
};

namespace task_detail {

template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
  return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
  return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

// Takes the coroutine out of a task that has not started yet.
template <class T>
std::coroutine_handle<Promise<T>> Release(Task<T>& task) {
  auto h = std::exchange(task.handle_, {});
  if (!h) throw std::logic_error("starting an empty task");
  if (h.promise().started) {
    task.handle_ = h;
    throw std::logic_error("a task can be started only once");
  }
  h.promise().started = true;
  return h;
}

}  // namespace task_detail
}  // namespace engine

template <class T, class... Args>
struct std::coroutine_traits<engine::Task<T>, Args...> {
  static_assert(engine::task_detail::ParametersAllowed<Args...>::value,
                "engine::Task coroutines take their parameters by value: a reference parameter may dangle "
                "before the task runs (see the rules in engine/async/Task.h)");
  using promise_type = typename engine::Task<T>::promise_type;
};
