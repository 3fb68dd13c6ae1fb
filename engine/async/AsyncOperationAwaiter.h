#pragma once

#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskInternals.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace engine {

namespace task_detail {
// Waits until a scene load or unload is done; resumes at the next task resume point after it.
class AsyncOperationAwaiter {
 public:
  AsyncOperationAwaiter(std::shared_ptr<AsyncOperation> op, CancellationToken token);
  bool await_ready();
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    node_.Suspend(h);
    Subscribe();
  }
  void await_resume();

 private:
  void Subscribe();
  std::shared_ptr<AsyncOperation> op_;
  WaitNode node_;
  ScopedSubscription subscription_;
};
}  // namespace task_detail

// `co_await SceneManager::LoadSceneAsync(...)`; check failed() afterwards.
task_detail::AsyncOperationAwaiter operator co_await(std::shared_ptr<AsyncOperation> op);
// The same as a task, with a token.
Task<> Await(std::shared_ptr<AsyncOperation> op, CancellationToken token = {});

}  // namespace engine
