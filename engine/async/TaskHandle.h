#pragma once

#include <memory>

#include "engine/async/TaskInternals.h"

namespace engine {

namespace task_detail {
// Waits until a started task has ended, however it ended.
class EndAwaiter {
 public:
  explicit EndAwaiter(std::shared_ptr<RootState> root) : root_(std::move(root)) {}
  bool await_ready() const { return !root_ || root_->ended; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    node_.Suspend(h);
    Park();
  }
  void await_resume() const {}

 private:
  void Park();
  std::shared_ptr<RootState> root_;
  WaitNode node_;
};
}  // namespace task_detail

// Names a task started with Run, RunDetached or StartSequence. An empty handle names nothing
// (a refused start). `co_await handle` waits until the task has ended: finished, failed or stopped.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(const std::shared_ptr<task_detail::RootState>& root) : root_(root), set_(root != nullptr) {}

  bool empty() const { return !set_; }
  explicit operator bool() const { return set_; }
  // Started and not yet ended.
  bool running() const;
  // Ends the task silently: its frame is destroyed (locals' destructors run) and it never
  // resumes. From inside the task itself, that happens at its next wait.
  void Stop() const;

  task_detail::EndAwaiter operator co_await() const { return task_detail::EndAwaiter(root_.lock()); }

  friend bool operator==(const TaskHandle& a, const TaskHandle& b) {
    return a.set_ == b.set_ && !a.root_.owner_before(b.root_) && !b.root_.owner_before(a.root_);
  }

 private:
  std::weak_ptr<task_detail::RootState> root_;
  bool set_ = false;
};

}  // namespace engine
