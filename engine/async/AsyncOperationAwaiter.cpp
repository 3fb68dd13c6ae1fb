/*
 * Lets a task wait for an AsyncOperation by parking a wait node with the scheduler and waking it
 * from the operation's completed event. An operation that is done, or a token canceled beforehand,
 * skips the suspension.
 */
#include "engine/async/AsyncOperationAwaiter.h"

#include <stdexcept>

#include "engine/async/TaskScheduler.h"

namespace engine {

namespace task_detail {

AsyncOperationAwaiter::AsyncOperationAwaiter(std::shared_ptr<AsyncOperation> op, CancellationToken token)
    : op_(std::move(op)), node_(std::move(token)) {}

bool AsyncOperationAwaiter::await_ready() {
  if (!op_) throw std::invalid_argument("awaiting a null AsyncOperation");
  return op_->isDone() || node_.CanceledBeforeStart();
}

void AsyncOperationAwaiter::Subscribe() {
  TaskScheduler::Get().ParkExternal(&node_);
  subscription_ = op_->completed.Subscribe([this](AsyncOperation&) { TaskScheduler::Get().Wake(&node_, false); });
}

void AsyncOperationAwaiter::await_resume() {
  // Dropped before the check that may throw, since the handler holds a pointer to this awaiter.
  subscription_.Reset();
  node_.ThrowIfFailed();
}

}  // namespace task_detail

task_detail::AsyncOperationAwaiter operator co_await(std::shared_ptr<AsyncOperation> op) {
  return task_detail::AsyncOperationAwaiter(std::move(op), {});
}

Task<> Await(std::shared_ptr<AsyncOperation> op, CancellationToken token) {
  co_await task_detail::AsyncOperationAwaiter(std::move(op), std::move(token));
}

}  // namespace engine
