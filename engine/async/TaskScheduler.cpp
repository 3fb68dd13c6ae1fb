/*
 * Resumes suspended coroutines at set phases of the engine's frame and decides when a started task
 * is destroyed. Start runs a task up to its first wait, which then sits in a list chosen by its
 * kind; a timed wait keeps its place in `slot`, so it can be unlinked without a search. Once due,
 * a wait leaves its list, the task's scope is checked, and the coroutine resumes with `running`
 * raised. Kill and Finish destroy the frame, leave a hole in `roots_` and wake whoever awaited the
 * end; EndAll and Sweep close the holes after their walks.
 */
#include "engine/async/TaskScheduler.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

using task_detail::RootState;
using task_detail::Scope;
using task_detail::WaitCore;
using task_detail::WaitKind;
using task_detail::WaitNode;
using Where = task_detail::WaitNode::Where;

namespace {
// Frame times are sums of float deltas; a wait due at exactly that time counts as due.
constexpr double kTimeEpsilon = 1e-6;
// This margin works the other way round: the fixed clock must have passed a wait's start by more
// than this, so the step in which the wait began does not count.
constexpr double kFixedEpsilon = 1e-9;
}  // namespace

// ---------------------------------------------------------------- building blocks

namespace task_detail {

// The returned handle is resumed in place of the finished coroutine, so an awaited child passes
// straight to its parent. A root has no continuation: it sets flags and returns a no-op, which
// gives control back to the scheduler's resume call, and AfterResume then destroys the frame.
std::coroutine_handle<> PromiseBase::Completed() noexcept {
  if (continuation) return continuation;
  if (root) {
    root->finished = true;
    root->settle = true;
  }
  return std::noop_coroutine();
}

bool Scope::OwnerGone() const {
  // This test must come first: `component` may be dereferenced only while the owner's target is
  // set.
  if (!owner->target) return true;
  if (!sequence) return false;
  GameObject* go = component->gameObject();
  return go == nullptr || !go->activeInHierarchy();
}

// Lets the parked waits go without waking them. Clearing `parkedOn` and `where` keeps their own
// destructors from reaching back into this list.
WaitList::~WaitList() {
  while (WaitNode* n = front()) {
    Remove(n);
    n->parkedOn = nullptr;
    n->where = WaitNode::Where::None;
  }
}

// Wake takes the wait out of this list through Unlink, so front() moves on each round and the loop
// ends.
void WaitList::WakeAll() {
  if (empty()) return;
  TaskScheduler& scheduler = TaskScheduler::Get();
  while (WaitNode* n = front()) scheduler.Wake(n, false);
}

void WaitCore::Leave() {
  if (TaskScheduler* s = TaskScheduler::Find()) s->Unlink(this);
}

// A parked wait knows its list and leaves it directly; the other places belong to the scheduler,
// which is asked only if there is one.
void WaitNode::Detach() {
  if (where == Where::Parked) {
    parkedOn->Remove(this);
    parkedOn = nullptr;
  } else if (where != Where::None) {
    if (TaskScheduler* s = TaskScheduler::Find()) s->Unlink(this);
  }
  UnlinkToken();
}

// Cancellation wins over a stored error.
void WaitNode::Throw() {
  if (canceled) throw OperationCanceledException();
  std::rethrow_exception(std::exchange(error, {}));
}

// Only queues the wait: the coroutine resumes from a scheduler pass, not inside the Cancel call.
void WaitNode::OnCancel() { TaskScheduler::Get().Wake(this, true); }

void ParkAwaiter::Park() { TaskScheduler::Get().Park(&node_, list_); }

void EndAwaiter::Park() { TaskScheduler::Get().Park(&node_, root_->endWaiters); }

// Rethrows to learn the exception's type. `error` must not be null; Finish tests it before
// calling.
void ReportUnobserved(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledException&) {
  } catch (const std::exception& e) {
    Log::Error(std::string("unhandled task error: ") + e.what());
  } catch (...) {
    Log::Error("unhandled task error: unknown exception");
  }
}

std::shared_ptr<RootState> StartRoot(std::coroutine_handle<> frame, PromiseBase& promise, std::shared_ptr<Scope> scope,
                                     bool reportErrors) {
  return TaskScheduler::Get().Start(frame, promise, std::move(scope), reportErrors);
}

}  // namespace task_detail

bool TaskHandle::running() const {
  auto root = root_.lock();
  return root && !root->ended;
}

// Stops the whole scope, so children that share it end together with the task this handle names.
void TaskHandle::Stop() const {
  auto root = root_.lock();
  if (!root || root->ended) return;
  TaskScheduler::Get().StopScope(root->scope);
}

// ---------------------------------------------------------------- scheduler

TaskScheduler* TaskScheduler::current_ = nullptr;

TaskScheduler::TaskScheduler(Engine& engine) : engine_(engine) {
  current_ = this;
  engine.AddHook(Phase::FixedWaits, [this] { RunTimed(kFixedList); });
  // Waits canceled by a destruction go first, then frame waits, delays and predicates, and last
  // the waits woken meanwhile, which therefore still resume in this frame.
  engine.AddHook(Phase::TaskResume, [this] {
    ResumeCanceled();
    RunResumePoint();
    DrainReady();
  });
  engine.AddHook(Phase::EndOfFrame, [this] { RunTimed(kEndList); });
  // Last of the frame's hooks, before destroyed objects are freed: a task whose owner went
  // this frame is destroyed while the owner's memory is still there.
  engine.AddHook(Phase::EndOfFrame, [this] { Sweep(); }, std::numeric_limits<int>::max());
  // Scene unloads and engine teardown free objects outside the frame's end: sweep then too.
  engine.AddHook(Phase::BeforeFree, [this] {
    // Forces the full walk; Sweep would otherwise return early unless a sequence's scope was dead.
    sweepWanted_ = true;
    Sweep();
  });
  quitting_ = engine.quitting().Subscribe([this] { EndAll(); });
  engine.SetDestroyWatcher([this](const std::shared_ptr<LifeToken>& token) { OnDestroyed(token); });
}

TaskScheduler::~TaskScheduler() {
  engine_.SetDestroyWatcher(nullptr);
  // Set before the frames are destroyed, so that a task begun by a local's destructor is refused
  // by Start.
  shuttingDown_ = true;
  EndAll();
  roots_.clear();
  if (current_ == this) current_ = nullptr;
}

void TaskScheduler::EndAll() {
  // Destructors run by Kill may start tasks and grow `roots_`, so the size is read again each
  // round. Ended roots become null entries, which keeps the index steady until the compaction
  // below.
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    RootState* root = roots_[i].get();
    if (root && !root->ended) Kill(root);
  }
  CompactRoots();
}

TaskScheduler& TaskScheduler::Make() { return Engine::current().Module<TaskScheduler>(); }

// `roots_` may hold holes, so its size would count too many.
std::size_t TaskScheduler::taskCount() const { return liveRoots_; }

// Parked and external waits are not counted. The vectors may hold null entries and are counted one
// by one, while the heaps have no holes. A predicate's entry in `due_` has a null node, so it is
// not counted twice.
std::size_t TaskScheduler::waitCount() const {
  std::size_t n = 0;
  for (const auto& list : timed_) {
    for (const Timed& e : list) n += e.node != nullptr;
  }
  for (const FrameList& list : frames_) {
    for (const WaitCore* node : list.waits) n += node != nullptr;
  }
  for (const DelayWait& e : incoming_) n += e.node != nullptr;
  n += scaled_.size() + unscaled_.size();
  for (const PredicateWait& e : predicates_) n += e.node != nullptr;
  for (const DueWait& e : due_) n += e.node != nullptr;
  for (const WaitNode* node : ready_) n += node != nullptr;
  for (const WaitNode* node : canceled_) n += node != nullptr;
  return n;
}

std::shared_ptr<RootState> TaskScheduler::Start(std::coroutine_handle<> frame, task_detail::PromiseBase& promise,
                                                std::shared_ptr<Scope> scope, bool reportErrors) {
  // `frame` was already released from its Task, so it has to be destroyed here.
  if (shuttingDown_) {
    frame.destroy();
    return nullptr;
  }
  auto root = std::make_shared<RootState>();
  root->frame = frame;
  root->promise = &promise;
  // Every root gets a scope, so later checks and stops need no null test.
  root->scope = scope ? std::move(scope) : std::make_shared<Scope>();
  root->scheduler = this;
  root->reportErrors = reportErrors;
  root->index = roots_.size();
  promise.root = root.get();
  roots_.push_back(root);
  ++liveRoots_;
  Scope& s = *root->scope;
  root->guarded = s.owner || s.stopped;
  // The owner's destruction is what asks for the sweep that ends the task.
  if (s.owner) s.owner->watched = true;
  if (s.sequence) {
    root->sequenceIndex = sequenceRoots_.size();
    sequenceRoots_.push_back(root.get());
  }
  // While this is above zero, Kill only marks the task, so a first step that stops itself does not
  // destroy the frame it is running in.
  ++root->running;
  frame.resume();
  --root->running;
  AfterResume(root.get());
  // The first step may have destroyed or deactivated its own owner; AfterResume does not look for
  // that, so a sweep is asked for.
  if (!root->ended && (root->killPending || s.Dead())) sweepWanted_ = true;
  return root;
}

// Files a wait under its kind and records where it went. `amount` is a frame count, seconds or a
// timeout depending on `kind`; `test` and `context` matter to the predicate kinds only.
void TaskScheduler::AddTimed(WaitNode* node, WaitKind kind, double amount, bool (*test)(void*), void* context) {
  const TimeState& t = engine_.time();
  node->where = Where::Timed;
  switch (kind) {
    case WaitKind::Frames:
      AddFrames(node, amount);
      return;
    case WaitKind::Scaled:
    case WaitKind::Unscaled:
      AddDelay(node, kind, amount);
      return;
    case WaitKind::Until:
    case WaitKind::While:
    case WaitKind::UntilOrTimeout:
      node->queue = kPredicateList;
      node->slot = static_cast<std::uint32_t>(predicates_.size());
      // First asked in the next frame: a wait begun in frame 10 gets 11. The timeout is measured
      // on `time`, not `unscaledTime`.
      predicates_.push_back({node, TakeSeq(), t.frameCount + 1, kind == WaitKind::UntilOrTimeout ? t.time + amount : 0.0,
                             test, context, kind});
      return;
    case WaitKind::FixedStep:
    case WaitKind::EndOfFrame:
      break;
  }
  const std::uint8_t list = kind == WaitKind::FixedStep ? kFixedList : kEndList;
  std::vector<Timed>& entries = timed_[list];
  // The slot of the wait that RunTimed is resuming right now, if still free. A task that waits for
  // every fixed step thus takes its old place again, keeping its order and not growing the list.
  std::size_t slot = freedSlot_[list];
  if (slot != kNoSlot && entries[slot].node == nullptr) {
    freedSlot_[list] = kNoSlot;
  } else {
    slot = entries.size();
    entries.emplace_back();
  }
  // A fixed-step wait stores the fixed time at which it began; the value is not read for an
  // end-of-frame wait.
  entries[slot] = {node, kind, kind == WaitKind::FixedStep ? t.fixedTime : 0.0};
  node->queue = list;
  node->slot = static_cast<std::uint32_t>(slot);
}

// Delays gather in `incoming_` and enter a heap at a later resume point. With time 2.0, frame 100
// and 0.5 seconds, the wait is due at 2.5 and not before frame 101; a delay of zero still waits
// for frame 101.
void TaskScheduler::AddDelay(WaitCore* node, WaitKind kind, double seconds) {
  const TimeState& t = engine_.time();
  node->where = Where::Timed;
  node->queue = kIncomingList;
  node->slot = static_cast<std::uint32_t>(incoming_.size());
  incoming_.push_back(
      {(kind == WaitKind::Scaled ? t.time : t.unscaledTime) + seconds, TakeSeq(), node, t.frameCount + 1, kind});
}

namespace {
// Equal due times fall back on `seq`, so of two waits due together the one with the lower number
// leaves the heap first.
bool Before(double dueA, std::uint64_t seqA, double dueB, std::uint64_t seqB) {
  return dueA < dueB || (dueA == dueB && seqA < seqB);
}
}  // namespace

// Each move inside a heap must go through here, or a wait's `slot` would point at another wait and
// Unlink would remove the wrong one.
void TaskScheduler::HeapPlace(std::vector<HeapWait>& heap, std::size_t index, const HeapWait& wait) {
  heap[index] = wait;
  wait.node->slot = static_cast<std::uint32_t>(index);
}

// Moves a hole up from the end until the parent comes first. Pushing 0.5 onto dues [1, 3, 2]
// starts at index 3, shifts 3 down from index 1 and 1 down from index 0, and gives [0.5, 1, 2, 3].
void TaskScheduler::HeapPush(std::uint8_t list, const HeapWait& wait) {
  std::vector<HeapWait>& heap = Heap(list);
  wait.node->queue = list;
  std::size_t i = heap.size();
  heap.push_back(wait);
  while (i > 0) {
    std::size_t parent = (i - 1) / 2;
    if (!Before(wait.due, wait.seq, heap[parent].due, heap[parent].seq)) break;
    HeapPlace(heap, i, heap[parent]);
    i = parent;
  }
  HeapPlace(heap, i, wait);
}

// Removes a wait at any index, not just the top. The removed node's `where` and `queue` are left
// to the caller. For dues [1, 5, 2, 6, 7, 3], removing index 3 takes the last due, 3, finds its
// parent 5 later, and ends with [1, 3, 2, 5, 7].
void TaskScheduler::HeapRemove(std::uint8_t list, std::size_t index) {
  std::vector<HeapWait>& heap = Heap(list);
  const HeapWait last = heap.back();
  heap.pop_back();
  // The removed wait was the last one, so there is no hole to fill.
  if (index == heap.size()) return;
  std::size_t i = index;
  // The last wait fills the hole: up when it comes before the hole's parent, else down.
  while (i > 0) {
    std::size_t parent = (i - 1) / 2;
    if (!Before(last.due, last.seq, heap[parent].due, heap[parent].seq)) break;
    HeapPlace(heap, i, heap[parent]);
    i = parent;
  }
  // The last wait did not move up, so it may have to sink.
  if (i == index) {
    for (;;) {
      std::size_t child = 2 * i + 1;
      if (child >= heap.size()) break;
      // The earlier child has to rise, since it becomes the parent of the other.
      if (child + 1 < heap.size() && Before(heap[child + 1].due, heap[child + 1].seq, heap[child].due, heap[child].seq))
        ++child;
      if (!Before(heap[child].due, heap[child].seq, last.due, last.seq)) break;
      HeapPlace(heap, i, heap[child]);
      i = child;
    }
  }
  HeapPlace(heap, i, last);
}

void TaskScheduler::Park(WaitNode* node, task_detail::WaitList& list) {
  node->where = Where::Parked;
  node->parkedOn = &list;
  list.PushBack(node);
}

// The scheduler keeps no pointer to such a wait; whoever holds the node hands it to Wake.
void TaskScheduler::ParkExternal(WaitNode* node) { node->where = Where::External; }

// The first wake wins: a wait that is not suspended or is already queued is left alone. A live one
// leaves its list and its token, so neither can reach it again, and is queued for a later pass.
void TaskScheduler::Wake(WaitNode* node, bool canceled) {
  if (node->where == Where::None || node->where == Where::Ready || node->where == Where::Canceled) return;
  Unlink(node);
  node->UnlinkToken();
  node->canceled = canceled;
  // While OnDestroyed is canceling, waits go to a queue of their own, because ResumeCanceled lets
  // them resume even if their owner is gone.
  std::vector<WaitNode*>& queue = canceled && cancelingForDestroy_ > 0 ? canceled_ : ready_;
  node->where = &queue == &canceled_ ? Where::Canceled : Where::Ready;
  node->slot = static_cast<std::uint32_t>(queue.size());
  queue.push_back(node);
}

// List entries are set to null rather than erased: a pass may be walking the list, and the `slot`
// of its other waits must stay right. The heaps are not walked this way and close the gap at once.
void TaskScheduler::Unlink(WaitCore* node) {
  switch (node->where) {
    case Where::Timed:
      switch (node->queue) {
        case kFixedList:
        case kEndList:
          timed_[node->queue][node->slot].node = nullptr;
          break;
        case kFrameList: {
          // `queue` does not tell which of the two frame lists holds the wait, so the first is
          // tried by comparing the pointer at `slot`; if it does not match, the wait is in the
          // second.
          std::vector<WaitCore*>& first = frames_[0].waits;
          if (node->slot < first.size() && first[node->slot] == node) {
            first[node->slot] = nullptr;
          } else {
            frames_[1].waits[node->slot] = nullptr;
          }
          break;
        }
        case kIncomingList:
          incoming_[node->slot].node = nullptr;
          break;
        case kScaledHeap:
        case kUnscaledHeap:
          HeapRemove(node->queue, node->slot);
          break;
        case kPredicateList:
          predicates_[node->slot].node = nullptr;
          break;
        case kDueList:
          due_[node->slot].node = nullptr;
          break;
        default:
          break;
      }
      break;
    case Where::Ready:  // only a WaitNode is woken
      ready_[node->slot] = nullptr;
      break;
    case Where::Canceled:
      canceled_[node->slot] = nullptr;
      break;
    case Where::Parked: {
      auto* parked = static_cast<WaitNode*>(node);
      parked->parkedOn->Remove(parked);
      parked->parkedOn = nullptr;
      break;
    }
    case Where::None:
    case Where::External:
      break;
  }
  // Makes a second Unlink, or the node's destructor, find nothing left to do.
  node->where = Where::None;
}

void TaskScheduler::RunTimed(std::uint8_t list) {
  std::vector<Timed>& entries = timed_[list];
  // Waits added while this runs wait for the next pass.
  const std::size_t count = entries.size();
  if (count == 0) return;
  const TimeState& t = engine_.time();
  // Entries are reached by index each time, since a resumed task may add a wait and reallocate the
  // vector.
  for (std::size_t i = 0; i < count; ++i) {
    WaitNode* node = entries[i].node;
    if (!node) continue;
    // A wait begun at fixed time 0.04 is passed over while the clock reads 0.04 and resumes once a
    // later step has moved it on.
    if (entries[i].kind == WaitKind::FixedStep && !(t.fixedTime > entries[i].due + kFixedEpsilon)) continue;
    entries[i].node = nullptr;
    node->where = Where::None;
    node->UnlinkToken();
    freedSlot_[list] = i;  // behind this pass, so a wait put there waits for the next one
    Resume(node);
    freedSlot_[list] = kNoSlot;
  }
  // Closes the holes in order; every wait that moves needs its new `slot`.
  std::size_t out = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].node) continue;
    if (out != i) {
      entries[out] = entries[i];
      entries[out].node->slot = static_cast<std::uint32_t>(out);
    }
    ++out;
  }
  entries.resize(out);
}

// The delays due at this pass and every predicate to ask, in the order they resume. Waits
// begun from here on wait for the next pass.
void TaskScheduler::CollectDue() {
  const TimeState& t = engine_.time();
  due_.clear();
  if (!incoming_.empty()) {
    // Swapping lets the waits that are not due for a heap go back into `incoming_` while the old
    // entries are walked, and both vectors keep their storage.
    incomingWalked_.swap(incoming_);
    incoming_.clear();
    for (const DelayWait& e : incomingWalked_) {
      if (!e.node) continue;
      if (t.frameCount >= e.frame) {
        HeapPush(e.kind == WaitKind::Scaled ? kScaledHeap : kUnscaledHeap, {e.due, e.seq, e.node});
      } else {
        e.node->slot = static_cast<std::uint32_t>(incoming_.size());
        incoming_.push_back(e);
      }
    }
    incomingWalked_.clear();
  }
  for (std::uint8_t list : {kScaledHeap, kUnscaledHeap}) {
    std::vector<HeapWait>& heap = Heap(list);
    // With a due time of 2.5, a clock at 2.4999995 already counts, as the margin lifts it to
    // 2.5000005.
    const double now = (list == kScaledHeap ? t.time : t.unscaledTime) + kTimeEpsilon;
    while (!heap.empty() && now >= heap.front().due) {
      const HeapWait e = heap.front();
      HeapRemove(list, 0);
      // The wait stays Timed but now lives in `due_`; Unlink needs the new queue and slot if an
      // earlier resume in this pass ends its task.
      e.node->queue = kDueList;
      e.node->slot = static_cast<std::uint32_t>(due_.size());
      due_.push_back({e.seq, e.node, kNotAPredicate});
    }
  }
  for (std::size_t i = 0; i < predicates_.size(); ++i) {
    const PredicateWait& e = predicates_[i];
    // A predicate is listed by its index with a null node. Its wait stays in `predicates_`, so
    // unlinking it empties that entry, which RunResumePoint reads before asking.
    if (e.node && t.frameCount >= e.frame) due_.push_back({e.seq, nullptr, static_cast<std::uint32_t>(i)});
  }
  // The heaps hand out waits by due time, but the pass resumes them by `seq`. If wait 5 was due at
  // 2.0 and wait 3 at 2.5, both passed by now, 3 still resumes first.
  const auto bySeq = [](const DueWait& a, const DueWait& b) { return a.seq < b.seq; };
  if (!std::is_sorted(due_.begin(), due_.end(), bySeq)) {
    std::sort(due_.begin(), due_.end(), bySeq);
    // Sorting moved the entries, so the delays' slots are written again; predicates keep their
    // slot in `predicates_`.
    for (std::size_t i = 0; i < due_.size(); ++i) {
      if (due_[i].node) due_[i].node->slot = static_cast<std::uint32_t>(i);
    }
  }
}

// A frame wait not yet due (begun in this frame, or counting several) goes on waiting.
[[gnu::always_inline]] inline void TaskScheduler::ResumeFrameWait(WaitCore** entry, std::int64_t frame) {
  // A null entry belonged to a wait that was unlinked. One due in frame 13 and met in frame 11
  // moves to the list for the next pass, again in frame 12, and resumes in 13.
  WaitCore* node = *entry;
  if (!node) return;
  *entry = nullptr;
  if (frame >= node->frame) {
    ResumeDue(node, node->seq);
    return;
  }
  FrameList& in = *framesIn_;
  node->slot = static_cast<std::uint32_t>(in.waits.size());
  in.waits.push_back(node);
}

// Resume written out in full, as every wait of the resume point passes here. A wait with a
// token lets go of it as it resumes (WaitNode::Resumed), or as its frame goes.
[[gnu::always_inline]] inline void TaskScheduler::ResumeDue(WaitCore* node, std::uint64_t seq) {
  node->where = Where::None;
  reuseSeq_ = seq;
  // Read before resuming: `node` lies in the coroutine frame and may be gone once the coroutine
  // has moved on.
  RootState* root = node->root;
  if (root->guarded && (root->killPending || root->scope->Dead())) {
    Kill(root);
  } else {
    ++root->running;
    node->handle.resume();
    // Nothing ends a task while it runs, so it has not ended yet.
    if (--root->running == 0 && root->settle) AfterResume(root);
  }
  // `reuseSeq_` is left for the caller to clear before anything but another resume runs.
}

void TaskScheduler::SortFrames(std::vector<WaitCore*>& waits) {
  const auto bySeq = [](const WaitCore* a, const WaitCore* b) { return a->seq < b->seq; };
  // The holes go first, as the comparison reads through the pointers.
  waits.erase(std::remove(waits.begin(), waits.end(), nullptr), waits.end());
  if (!std::is_sorted(waits.begin(), waits.end(), bySeq)) std::sort(waits.begin(), waits.end(), bySeq);
  for (std::size_t i = 0; i < waits.size(); ++i) waits[i]->slot = static_cast<std::uint32_t>(i);
}

// Resumes frame waits, due delays and fulfilled predicates in one common order of `seq`.
void TaskScheduler::RunResumePoint() {
  CollectDue();
  FrameList& walkedList = *framesIn_;
  // From here on, new frame waits go to the other list, so the one being walked keeps its size and
  // address.
  framesIn_ = &frames_[framesIn_ == &frames_[0] ? 1 : 0];
  std::vector<WaitCore*>& walked = walkedList.waits;
  if (walkedList.unsorted) {
    walkedList.unsorted = false;
    SortFrames(walked);
  }
  const TimeState& t = engine_.time();
  const std::int64_t frame = t.frameCount;
  inResumePoint_ = true;
  // Two lists in the order of `seq`, merged; neither grows while this runs.
  WaitCore** f = walked.data();
  WaitCore** const frameEnd = f + walked.size();
  for (std::size_t i = 0; i < due_.size(); ++i) {
    // Read again after the frame waits before it resumed: one of them may have ended its task.
    for (const std::uint64_t seq = due_[i].seq; f != frameEnd && (!*f || (*f)->seq < seq); ++f) ResumeFrameWait(f, frame);
    const DueWait d = due_[i];
    if (d.node) {
      due_[i].node = nullptr;
      ResumeDue(d.node, d.seq);
      continue;
    }
    if (d.predicate == kNotAPredicate) continue;
    // The test below is not a resume, so the number left by the previous one must not stay in
    // force.
    reuseSeq_ = kNoSeq;
    // A copy, because the test may begin a wait that reallocates `predicates_`.
    const PredicateWait e = predicates_[d.predicate];
    WaitNode* node = e.node;
    if (!node) continue;
    RootState* root = node->root;
    // A predicate may read the owner, so a dead owner's task ends before it is asked.
    if (root->killPending || root->scope->Dead()) {
      Kill(root);
      continue;
    }
    bool due = false;
    // Keeps the frame alive if the test stops its own task; the pending kill is carried out right
    // after it.
    ++root->running;
    try {
      // Until is due when the test gives true, While when it gives false: a While test that
      // returns true compares true with false and goes on waiting.
      due = e.test(e.context) == (e.kind != WaitKind::While);
      if (!due && e.kind == WaitKind::UntilOrTimeout) due = t.time + kTimeEpsilon >= e.due;
    } catch (...) {
      // The error is carried to the waiting coroutine and thrown there, at its co_await, instead
      // of leaving the scheduler's pass.
      node->error = std::current_exception();
      due = true;
    }
    --root->running;
    if (root->killPending) {
      Kill(root);
      continue;
    }
    if (!due) continue;
    // Emptied before resuming, so the compaction below drops the entry.
    predicates_[d.predicate].node = nullptr;
    ResumeDue(node, d.seq);
  }
  for (; f != frameEnd; ++f) ResumeFrameWait(f, frame);
  reuseSeq_ = kNoSeq;
  inResumePoint_ = false;
  walked.clear();
  due_.clear();
  // Compaction waits until here because `due_` refers to predicates by index during the pass.
  std::size_t out = 0;
  for (std::size_t i = 0; i < predicates_.size(); ++i) {
    if (!predicates_[i].node) continue;
    if (out != i) {
      predicates_[out] = predicates_[i];
      predicates_[out].node->slot = static_cast<std::uint32_t>(out);
    }
    ++out;
  }
  predicates_.resize(out);
}

void TaskScheduler::DrainReady() {
  // Waits woken while this runs resume in this pass too.
  for (std::size_t i = 0; i < ready_.size(); ++i) {
    WaitNode* node = ready_[i];
    if (!node) continue;
    // Emptied first, as the node may be destroyed during the resume and must not be reached
    // through this queue again.
    ready_[i] = nullptr;
    node->where = Where::None;
    Resume(node);
  }
  ready_.clear();
}

// Ends the tasks whose scope has died. Stops and destructions ask for the walk through
// `sweepWanted_`; a deactivated object sets no flag here, so the sequences are checked each time.
void TaskScheduler::Sweep() {
  ResumeCanceled();
  if (!sweepWanted_ && !SequenceGone()) {
    CompactRoots();
    return;
  }
  // Lowered before the walk, so that a request made by a destructor during it lasts until the next
  // sweep.
  sweepWanted_ = false;
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    RootState* root = roots_[i].get();
    if (!root || root->ended) continue;
    if (!root->killPending && !root->scope->Dead()) continue;
    if (root->running > 0) {
      sweepWanted_ = true;  // seen by the next sweep
      continue;
    }
    Kill(root);
  }
  CompactRoots();
}

bool TaskScheduler::SequenceGone() const {
  for (const RootState* root : sequenceRoots_) {
    // A running sequence cannot be destroyed now, so it does not call for a walk.
    if (root->running == 0 && root->scope->Dead()) return true;
  }
  return false;
}

CancellationToken TaskScheduler::DestroyToken(Object* object) {
  // A dead object yields a token that is already canceled, so a wait given it ends at once instead
  // of waiting for a destruction that has already happened.
  if (!IsAlive(object)) {
    CancellationSource gone;
    gone.Cancel();
    return gone.Token();
  }
  const std::shared_ptr<LifeToken>& life = object->lifeToken();
  // Tokens asked for the same living object share one source.
  auto it = destroyTokens_.find(life.get());
  if (it == destroyTokens_.end()) {
    life->watched = true;
    it = destroyTokens_.emplace(life.get(), DestroyEntry{life, CancellationSource()}).first;
  }
  return it->second.source.Token();
}

void TaskScheduler::OnDestroyed(const std::shared_ptr<LifeToken>& token) {
  sweepWanted_ = true;
  auto it = destroyTokens_.find(token.get());
  if (it == destroyTokens_.end()) return;
  // The source is copied out and its entry erased before canceling, because Cancel calls listeners
  // and the map should be settled by then.
  CancellationSource source = it->second.source;
  destroyTokens_.erase(it);
  token->watched = false;
  // While this is raised, Wake sends canceled waits to `canceled_`.
  ++cancelingForDestroy_;
  source.Cancel();
  --cancelingForDestroy_;
}

// The clean-up of a task canceled by a destruction runs even when the task belongs to what was
// destroyed; only a stop asked for explicitly ends it silently.
void TaskScheduler::ResumeCanceled() {
  // Clean-up code may destroy further objects; the waits canceled by that join the queue and
  // resume in this same loop.
  for (std::size_t i = 0; i < canceled_.size(); ++i) {
    WaitNode* node = canceled_[i];
    if (!node) continue;
    canceled_[i] = nullptr;
    node->where = Where::None;
    RootState* root = node->root;
    // Tests `stopped` instead of Dead(), which would also be true for a destroyed owner and would
    // skip the task's handling of the cancellation.
    if (root->killPending || root->scope->stopped) {
      Kill(root);
      continue;
    }
    ++root->running;
    node->handle.resume();
    --root->running;
    AfterResume(root);
  }
  canceled_.clear();
}

// The root is fetched first, since the node may not outlive the resume.
void TaskScheduler::Resume(WaitNode* node) {
  RootState* root = node->root;
  if (root->killPending || root->scope->Dead()) {
    Kill(root);
    return;
  }
  ++root->running;
  node->handle.resume();
  --root->running;
  AfterResume(root);
}

// An owner that went while its task ran is seen at the task's next resume point or by the
// end-of-frame sweep; only a stop asked while it ran is carried out here.
void TaskScheduler::AfterResume(RootState* root) {
  if (root->running > 0 || root->ended) return;
  // Finishing comes before a pending kill: a task that stopped itself and then ran to its end
  // still has its error reported.
  if (root->finished) {
    Finish(root);
  } else if (root->killPending) {
    Kill(root);
  }
}

// Ends a task without letting it go on. While it is on the call stack it is only marked, and
// AfterResume or a sweep calls this again once it has returned.
void TaskScheduler::Kill(RootState* root) {
  if (root->ended) return;
  if (root->running > 0) {
    root->killPending = true;
    root->guarded = true;
    root->settle = true;
    sweepWanted_ = true;
    return;
  }
  // End clears the entry in `roots_`, which may be the last owner; this copy keeps the root alive
  // until the function returns.
  std::shared_ptr<RootState> keep = roots_[root->index];
  // Set before the frame goes: a local's destructor that stops this same task then finds it ended
  // and does nothing.
  root->ended = true;
  // Destroying the outermost frame also destroys the Task objects in it, and with them the frames
  // of the children being awaited.
  std::exchange(root->frame, {}).destroy();
  root->promise = nullptr;
  End(root);
}

void TaskScheduler::Finish(RootState* root) {
  std::shared_ptr<RootState> keep = roots_[root->index];
  root->ended = true;
  // Copied out first, because the promise that holds the error is part of the frame destroyed
  // next.
  std::exception_ptr error = root->promise->error;
  std::exchange(root->frame, {}).destroy();
  root->promise = nullptr;
  if (error && root->reportErrors) task_detail::ReportUnobserved(error);
  End(root);
}

void TaskScheduler::End(RootState* root) {
  if (root->scope->sequence) {
    // The last sequence takes the freed place, so removal needs no search; the order of this list
    // does not matter.
    RootState* moved = sequenceRoots_.back();
    sequenceRoots_[root->sequenceIndex] = moved;
    moved->sequenceIndex = root->sequenceIndex;
    sequenceRoots_.pop_back();
  }
  // A hole rather than an erase, so that loops over `roots_` and the other roots' indexes stay
  // right.
  roots_[root->index] = nullptr;
  --liveRoots_;
  // The waiters are only queued here and resume in DrainReady.
  root->endWaiters.WakeAll();
}

// Closes the holes and renumbers: [A, null, C] becomes [A, C], with C's index going from 2 to 1.
// It must not run inside a walk over `roots_`, which would then skip entries.
void TaskScheduler::CompactRoots() {
  // As many live roots as entries means no holes.
  if (liveRoots_ == roots_.size()) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    if (!roots_[i]) continue;
    if (out != i) roots_[out] = std::move(roots_[i]);
    roots_[out]->index = out;
    ++out;
  }
  roots_.resize(out);
}

void TaskScheduler::StopScope(const std::shared_ptr<Scope>& scope) {
  // Set before the kills, so that a task started in this scope by a destructor is born guarded and
  // the growing loop below meets it too.
  scope->stopped = true;
  sweepWanted_ = true;
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    RootState* root = roots_[i].get();
    if (root && !root->ended && root->scope == scope) Kill(root);
  }
}

// Compares `owner` by address without dereferencing it. `sequences` picks one kind: true ends what
// StartSequence began, false what Run began.
void TaskScheduler::StopOwned(const Component* owner, bool sequences) {
  if (!owner) return;
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    RootState* root = roots_[i].get();
    if (!root || root->ended) continue;
    Scope& scope = *root->scope;
    if (scope.owner && scope.component == owner && scope.sequence == sequences) {
      scope.stopped = true;
      sweepWanted_ = true;
      Kill(root);
    }
  }
}

}  // namespace engine
