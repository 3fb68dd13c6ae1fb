/*
 * Collects callables from other threads under a mutex and runs them on whichever thread calls
 * Drain, with the lock released while they run.
 */
#include "engine/core/MainThread.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
using Work = std::vector<std::function<void()>>;
Work& Queue() {
  static Work q;
  return q;
}
// The storage the frame runs from; swapped with the queue, so that neither is allocated again.
Work& Running() {
  static Work r;
  return r;
}
bool draining = false;
}  // namespace

void MainThread::Post(std::function<void()> work) {
  std::lock_guard lock(Mutex());
  Queue().push_back(std::move(work));
}

void MainThread::Drain() {
  Work nested;
  // Work may itself call Drain while the outer batch is still being iterated. The inner call then
  // uses its own vector, since swapping Running() would pull the storage from under the outer
  // loop.
  Work& batch = draining ? nested : Running();
  {
    std::lock_guard lock(Mutex());
    // Work posted from here on goes to the queue and waits for another Drain.
    batch.swap(Queue());
  }
  const bool outer = !draining;
  draining = true;
  for (auto& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error(std::string("main-thread work failed: ") + e.what());
    } catch (...) {
      Log::Error("main-thread work failed");
    }
  }
  batch.clear();
  if (outer) draining = false;
}

void MainThread::Clear() {
  std::lock_guard lock(Mutex());
  Queue().clear();
}

}  // namespace engine
