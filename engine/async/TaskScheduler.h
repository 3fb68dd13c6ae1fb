#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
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
  static TaskScheduler& Get() { return current_ ? *current_ : Make(); }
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
  // The common case of AddTimed: `count` frames on (at least one). Inline: it is on the path
  // of every task that waits in a loop.
  void AddFrames(task_detail::WaitCore* node, double count) {
    AddFrames(node, count > 1.0 ? static_cast<std::int64_t>(count) : 1);
  }
  [[gnu::always_inline]] void AddFrames(task_detail::WaitCore* node, std::int64_t count) {
    FrameList& in = *framesIn_;
    node->where = task_detail::WaitCore::Where::Timed;
    node->queue = kFrameList;
    node->slot = static_cast<std::uint32_t>(in.waits.size());
    node->seq = TakeSeq();
    node->frame = engine_.time().frameCount + count;
    in.waits.push_back(node);
  }
  // Scaled or unscaled time: `seconds` on.
  void AddDelay(task_detail::WaitCore* node, task_detail::WaitKind kind, double seconds);
  void Park(task_detail::WaitNode* node, task_detail::WaitList& list);
  // Marks a wait as woken by something outside the scheduler (an event subscription).
  void ParkExternal(task_detail::WaitNode* node);
  // Queues a suspended wait to resume at the next task resume point; the first wake wins.
  void Wake(task_detail::WaitNode* node, bool canceled);
  void Unlink(task_detail::WaitCore* node);
  void Kill(task_detail::RootState* root);
  // Ends every task of the scope, silently.
  void StopScope(const std::shared_ptr<task_detail::Scope>& scope);
  // Ends the owned tasks (or the sequences) of `owner`.
  void StopOwned(const Component* owner, bool sequences);
  // The token canceled when `object` is destroyed (see DestroyToken.h).
  CancellationToken DestroyToken(Object* object);

 private:
  // The fixed-step and end-of-frame waits: walked whole at their point of the frame.
  struct Timed {
    task_detail::WaitNode* node;
    task_detail::WaitKind kind;
    double due;
  };
  // Waits of the task resume point. Those due in one pass resume in the order of `seq`: the
  // order they began waiting, where a wait begun by a resumed task (the first it begins there)
  // takes the place of the wait it resumed from, so a task waiting in a loop keeps its turn.
  // Frame waits keep their `seq` and due frame in the wait itself.
  struct FrameList {
    std::vector<task_detail::WaitCore*> waits;
    // Perhaps out of `seq` order: a wait took a new number while the pass ran, so the waits
    // that later kept the place of the ones they resumed from come after it.
    bool unsorted = false;
  };
  struct DelayWait {
    double due;
    std::uint64_t seq;
    task_detail::WaitCore* node;
    std::int64_t frame;
    task_detail::WaitKind kind;
  };
  // A delay in its heap, which says its kind of time (small: the heap moves it on every level).
  struct HeapWait {
    double due;
    std::uint64_t seq;
    task_detail::WaitCore* node;
  };
  struct PredicateWait {
    task_detail::WaitNode* node;
    std::uint64_t seq;
    std::int64_t frame;
    double due;
    bool (*test)(void*);
    void* context;
    task_detail::WaitKind kind;
  };
  struct DueWait {
    std::uint64_t seq;
    task_detail::WaitCore* node;  // null for a predicate, read from its list when its turn comes
    std::uint32_t predicate;      // kNotAPredicate for a delay (whose node is null once it left)
  };
  static constexpr std::uint32_t kNotAPredicate = static_cast<std::uint32_t>(-1);
  // Where a wait is (WaitCore::queue) while it is Timed.
  enum : std::uint8_t {
    kFixedList = 0,
    kEndList = 1,
    kFrameList = 2,  // either of `frames_`: the one whose slot holds it
    kIncomingList = 4,
    kScaledHeap = 5,
    kUnscaledHeap = 6,
    kPredicateList = 7,
    kDueList = 8
  };
  static constexpr std::uint64_t kNoSeq = 0;

  static TaskScheduler& Make();
  void OnDestroyed(const std::shared_ptr<LifeToken>& token);
  void ResumeCanceled();
  void RunTimed(std::uint8_t list);
  void RunResumePoint();
  void CollectDue();
  void ResumeFrameWait(task_detail::WaitCore** entry, std::int64_t frame);
  void SortFrames(std::vector<task_detail::WaitCore*>& waits);
  void ResumeDue(task_detail::WaitCore* node, std::uint64_t seq);
  [[gnu::always_inline]] std::uint64_t TakeSeq() {
    if (reuseSeq_ != kNoSeq) [[likely]]
      return std::exchange(reuseSeq_, kNoSeq);
    if (inResumePoint_) framesIn_->unsorted = true;
    return nextSeq_++;
  }
  std::vector<HeapWait>& Heap(std::uint8_t list) { return list == kScaledHeap ? scaled_ : unscaled_; }
  void HeapPush(std::uint8_t list, const HeapWait& wait);
  void HeapRemove(std::uint8_t list, std::size_t index);
  void HeapPlace(std::vector<HeapWait>& heap, std::size_t index, const HeapWait& wait);
  void DrainReady();
  void Sweep();
  bool SequenceGone() const;
  void Resume(task_detail::WaitNode* node);
  void AfterResume(task_detail::RootState* root);
  void Finish(task_detail::RootState* root);
  void End(task_detail::RootState* root);
  void CompactRoots();
  void EndAll();

  static TaskScheduler* current_;

  Engine& engine_;
  std::vector<Timed> timed_[2];
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
  // The place of the wait being resumed: the next wait its task begins in that list takes it,
  // so a task waiting in a loop keeps its place and the list neither grows nor moves.
  std::size_t freedSlot_[2] = {kNoSlot, kNoSlot};
  // Frame waits begun since the last pass go to `*framesIn_`; a pass walks that list in place
  // while new ones go to the other, so a wait keeps the slot it was given.
  FrameList frames_[2];
  FrameList* framesIn_ = &frames_[0];
  bool inResumePoint_ = false;
  // Delays wait here from the frame they began in until the next pass, then in a heap of due
  // times (ties broken by `seq`) for their kind of time.
  std::vector<DelayWait> incoming_, incomingWalked_;
  std::vector<HeapWait> scaled_, unscaled_;
  std::vector<PredicateWait> predicates_;
  std::vector<DueWait> due_;
  std::uint64_t nextSeq_ = 1;
  std::uint64_t reuseSeq_ = kNoSeq;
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
  // Roots whose scope also ends with its object's activity, which nothing reports: polled by
  // each sweep. Every other way a task can end its scope asks for the sweep.
  std::vector<task_detail::RootState*> sequenceRoots_;
  bool sweepWanted_ = false;
  bool shuttingDown_ = false;
  ScopedSubscription quitting_;
};

}  // namespace engine
