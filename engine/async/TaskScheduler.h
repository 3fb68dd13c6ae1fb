#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/async/CancellationSource.h"
#include "engine/async/TaskHandle.h"
#include "engine/async/TaskInternals.h"
#include "engine/core/Engine.h"

namespace engine {

// The per-engine state of tasks: every started task and every wait. It resumes timed waits and
// woken waits at the task resume point of the frame, fixed-step waits after each fixed step and
// end-of-frame waits at the end of the frame, and there, last of all, ends the tasks whose
// owner has gone. At application quit every task ends before the objects go. Resuming costs
// no allocation per wait.
class TaskScheduler final : public EngineModule {
 public:
  explicit TaskScheduler(Engine& engine);
  ~TaskScheduler() override;
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // The running engine's scheduler (made on first use).
  static TaskScheduler& Get();
  // The running engine's scheduler when it has been made, else null.
  static TaskScheduler* Find() { return current_; }

  // Tasks started and not yet ended, combinator children included.
  std::size_t taskCount() const;
  // Waits currently registered with the scheduler (timed or woken).
  std::size_t waitCount() const;

  // ---- used by the task machinery
  std::shared_ptr<task_detail::RootState> Start(std::coroutine_handle<> frame, task_detail::PromiseBase& promise,
                                                std::shared_ptr<task_detail::Scope> scope, bool reportErrors);
  void AddTimed(task_detail::WaitNode* node, task_detail::WaitKind kind, double amount, bool (*test)(void*) = nullptr,
                void* context = nullptr);
  void Park(task_detail::WaitNode* node, task_detail::WaitList& list);
  // Marks a wait as woken by something outside the scheduler (an event subscription).
  void ParkExternal(task_detail::WaitNode* node);
  // Queues a suspended wait to resume at the next task resume point; the first wake wins.
  void Wake(task_detail::WaitNode* node, bool canceled);
  void Unlink(task_detail::WaitNode* node);
  void Kill(task_detail::RootState* root);
  // Ends every task of the scope, silently.
  void StopScope(const std::shared_ptr<task_detail::Scope>& scope);
  // Ends the owned tasks (or the sequences) of `owner`.
  void StopOwned(const Component* owner, bool sequences);
  // The token canceled when `object` is destroyed (see DestroyToken.h).
  CancellationToken DestroyToken(Object* object);

 private:
  struct Timed {
    task_detail::WaitNode* node;
    task_detail::WaitKind kind;
    std::int64_t frame;
    double due;
    bool (*test)(void*);
    void* context;
  };
  enum : std::uint8_t { kResumeList = 0, kFixedList = 1, kEndList = 2, kListCount = 3 };

  void OnDestroyed(const std::shared_ptr<LifeToken>& token);
  void ResumeCanceled();
  void RunTimed(std::uint8_t list);
  void DrainReady();
  void Sweep();
  void Resume(task_detail::WaitNode* node);
  void AfterResume(task_detail::RootState* root);
  void Finish(task_detail::RootState* root);
  void End(task_detail::RootState* root);
  void CompactRoots();
  void EndAll();

  static TaskScheduler* current_;

  Engine& engine_;
  std::vector<Timed> timed_[kListCount];
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
  // The place of the wait being resumed: the next wait its task begins in that list takes it,
  // so a task waiting in a loop keeps its place and the list neither grows nor moves.
  std::size_t freedSlot_[kListCount] = {kNoSlot, kNoSlot, kNoSlot};
  std::vector<task_detail::WaitNode*> ready_;
  // Waits canceled by an object's destruction: resumed before anything can end their task.
  std::vector<task_detail::WaitNode*> canceled_;
  int cancelingForDestroy_ = 0;
  struct DestroyEntry {
    std::shared_ptr<LifeToken> life;  // keeps the key's address taken while the entry lives
    CancellationSource source;
  };
  std::unordered_map<const LifeToken*, DestroyEntry> destroyTokens_;
  std::vector<std::shared_ptr<task_detail::RootState>> roots_;
  std::size_t liveRoots_ = 0;
  bool shuttingDown_ = false;
  ScopedSubscription quitting_;
};

}  // namespace engine
