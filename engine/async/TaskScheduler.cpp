#include "engine/async/TaskScheduler.h"

#include <limits>
#include <string>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

using task_detail::RootState;
using task_detail::Scope;
using task_detail::WaitKind;
using task_detail::WaitNode;
using Where = task_detail::WaitNode::Where;

namespace {
// Frame times are sums of float deltas; a wait due at exactly that time counts as due.
constexpr double kTimeEpsilon = 1e-6;
constexpr double kFixedEpsilon = 1e-9;
}  // namespace

// ---------------------------------------------------------------- building blocks

namespace task_detail {

std::coroutine_handle<> PromiseBase::Completed() noexcept {
  if (continuation) return continuation;
  if (root) root->finished = true;
  return std::noop_coroutine();
}

bool Scope::OwnerGone() const {
  if (!owner->target) return true;
  if (!sequence) return false;
  GameObject* go = component->gameObject();
  return go == nullptr || !go->activeInHierarchy();
}

WaitList::~WaitList() {
  while (WaitNode* n = front()) {
    Remove(n);
    n->parkedOn = nullptr;
    n->where = WaitNode::Where::None;
  }
}

void WaitList::WakeAll() {
  if (empty()) return;
  TaskScheduler& scheduler = TaskScheduler::Get();
  while (WaitNode* n = front()) scheduler.Wake(n, false);
}

WaitNode::~WaitNode() {
  if (where == Where::Parked) {
    parkedOn->Remove(this);
    parkedOn = nullptr;
  } else if (where != Where::None) {
    if (TaskScheduler* s = TaskScheduler::Find()) s->Unlink(this);
  }
  UnlinkToken();
}

bool WaitNode::CanceledBeforeStart() {
  if (!token.IsCancellationRequested()) return false;
  canceled = true;
  return true;
}

void WaitNode::ThrowIfFailed() {
  if (canceled) throw OperationCanceledException();
  if (error) std::rethrow_exception(std::exchange(error, {}));
}

void WaitNode::UnlinkToken() {
  if (linked()) token.state()->Unlink(this);
}

void WaitNode::OnCancel() { TaskScheduler::Get().Wake(this, true); }

void ParkAwaiter::Park() { TaskScheduler::Get().Park(&node_, list_); }

void EndAwaiter::Park() { TaskScheduler::Get().Park(&node_, root_->endWaiters); }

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
  engine.AddHook(Phase::TaskResume, [this] {
    ResumeCanceled();
    RunTimed(kResumeList);
    DrainReady();
  });
  engine.AddHook(Phase::EndOfFrame, [this] { RunTimed(kEndList); });
  // Last of the frame's hooks, before destroyed objects are freed: a task whose owner went
  // this frame is destroyed while the owner's memory is still there.
  engine.AddHook(Phase::EndOfFrame, [this] { Sweep(); }, std::numeric_limits<int>::max());
  // Scene unloads and engine teardown free objects outside the frame's end: sweep then too.
  engine.AddHook(Phase::BeforeFree, [this] { Sweep(); });
  quitting_ = engine.quitting().Subscribe([this] { EndAll(); });
  engine.SetDestroyWatcher([this](const std::shared_ptr<LifeToken>& token) { OnDestroyed(token); });
}

TaskScheduler::~TaskScheduler() {
  engine_.SetDestroyWatcher(nullptr);
  shuttingDown_ = true;
  EndAll();
  roots_.clear();
  if (current_ == this) current_ = nullptr;
}

void TaskScheduler::EndAll() {
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    RootState* root = roots_[i].get();
    if (root && !root->ended) Kill(root);
  }
  CompactRoots();
}

TaskScheduler& TaskScheduler::Get() {
  if (current_) return *current_;
  return Engine::current().Module<TaskScheduler>();
}

std::size_t TaskScheduler::taskCount() const { return liveRoots_; }

std::size_t TaskScheduler::waitCount() const {
  std::size_t n = 0;
  for (const auto& list : timed_) {
    for (const Timed& e : list) n += e.node != nullptr;
  }
  for (const WaitNode* node : ready_) n += node != nullptr;
  for (const WaitNode* node : canceled_) n += node != nullptr;
  return n;
}

std::shared_ptr<RootState> TaskScheduler::Start(std::coroutine_handle<> frame, task_detail::PromiseBase& promise,
                                                std::shared_ptr<Scope> scope, bool reportErrors) {
  if (shuttingDown_) {
    frame.destroy();
    return nullptr;
  }
  auto root = std::make_shared<RootState>();
  root->frame = frame;
  root->promise = &promise;
  root->scope = scope ? std::move(scope) : std::make_shared<Scope>();
  root->reportErrors = reportErrors;
  root->index = roots_.size();
  promise.root = root.get();
  roots_.push_back(root);
  ++liveRoots_;
  ++root->running;
  frame.resume();
  --root->running;
  AfterResume(root.get());
  return root;
}

void TaskScheduler::AddTimed(WaitNode* node, WaitKind kind, double amount, bool (*test)(void*), void* context) {
  const TimeState& t = engine_.time();
  std::int64_t frame = t.frameCount + 1;
  double due = 0.0;
  std::uint8_t list = kResumeList;
  switch (kind) {
    case WaitKind::Frames:
      frame = t.frameCount + (amount > 1.0 ? static_cast<std::int64_t>(amount) : 1);
      break;
    case WaitKind::Scaled:
      due = t.time + amount;
      break;
    case WaitKind::Unscaled:
      due = t.unscaledTime + amount;
      break;
    case WaitKind::Until:
    case WaitKind::While:
      break;
    case WaitKind::UntilOrTimeout:
      due = t.time + amount;
      break;
    case WaitKind::FixedStep:
      due = t.fixedTime;
      list = kFixedList;
      break;
    case WaitKind::EndOfFrame:
      list = kEndList;
      break;
  }
  std::vector<Timed>& entries = timed_[list];
  std::size_t slot = freedSlot_[list];
  if (slot != kNoSlot && entries[slot].node == nullptr) {
    freedSlot_[list] = kNoSlot;
  } else {
    slot = entries.size();
    entries.emplace_back();
  }
  Timed& e = entries[slot];
  e.node = node;
  e.kind = kind;
  e.frame = frame;
  e.due = due;
  e.test = test;
  e.context = context;
  node->where = Where::Timed;
  node->list = list;
  node->slot = static_cast<std::uint32_t>(slot);
}

void TaskScheduler::Park(WaitNode* node, task_detail::WaitList& list) {
  node->where = Where::Parked;
  node->parkedOn = &list;
  list.PushBack(node);
}

void TaskScheduler::ParkExternal(WaitNode* node) { node->where = Where::External; }

void TaskScheduler::Wake(WaitNode* node, bool canceled) {
  if (node->where == Where::None || node->where == Where::Ready || node->where == Where::Canceled) return;
  Unlink(node);
  node->UnlinkToken();
  node->canceled = canceled;
  std::vector<WaitNode*>& queue = canceled && cancelingForDestroy_ > 0 ? canceled_ : ready_;
  node->where = &queue == &canceled_ ? Where::Canceled : Where::Ready;
  node->slot = static_cast<std::uint32_t>(queue.size());
  queue.push_back(node);
}

void TaskScheduler::Unlink(WaitNode* node) {
  switch (node->where) {
    case Where::Timed:
      timed_[node->list][node->slot].node = nullptr;
      break;
    case Where::Ready:
      ready_[node->slot] = nullptr;
      break;
    case Where::Canceled:
      canceled_[node->slot] = nullptr;
      break;
    case Where::Parked:
      node->parkedOn->Remove(node);
      node->parkedOn = nullptr;
      break;
    case Where::None:
    case Where::External:
      break;
  }
  node->where = Where::None;
}

void TaskScheduler::RunTimed(std::uint8_t list) {
  std::vector<Timed>& entries = timed_[list];
  // Waits added while this runs wait for the next pass.
  const std::size_t count = entries.size();
  if (count == 0) return;
  const TimeState& t = engine_.time();
  for (std::size_t i = 0; i < count; ++i) {
    WaitNode* node = entries[i].node;
    if (!node) continue;
    const Timed e = entries[i];
    bool due = false;
    switch (e.kind) {
      case WaitKind::Frames:
        due = t.frameCount >= e.frame;
        break;
      case WaitKind::Scaled:
        due = t.frameCount >= e.frame && t.time + kTimeEpsilon >= e.due;
        break;
      case WaitKind::Unscaled:
        due = t.frameCount >= e.frame && t.unscaledTime + kTimeEpsilon >= e.due;
        break;
      case WaitKind::FixedStep:
        due = t.fixedTime > e.due + kFixedEpsilon;
        break;
      case WaitKind::EndOfFrame:
        due = true;
        break;
      case WaitKind::Until:
      case WaitKind::While:
      case WaitKind::UntilOrTimeout: {
        if (t.frameCount < e.frame) break;
        RootState* root = node->root;
        // A predicate may read the owner, so a dead owner's task ends before it is asked.
        if (root->killPending || root->scope->Dead()) {
          Kill(root);
          continue;
        }
        ++root->running;
        try {
          due = e.test(e.context) == (e.kind != WaitKind::While);
          if (!due && e.kind == WaitKind::UntilOrTimeout) due = t.time + kTimeEpsilon >= e.due;
        } catch (...) {
          node->error = std::current_exception();
          due = true;
        }
        --root->running;
        if (root->killPending) {
          Kill(root);
          continue;
        }
        break;
      }
    }
    if (!due) continue;
    entries[i].node = nullptr;
    node->where = Where::None;
    node->UnlinkToken();
    freedSlot_[list] = i;  // behind this pass, so a wait put there waits for the next one
    Resume(node);
    freedSlot_[list] = kNoSlot;
  }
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

void TaskScheduler::DrainReady() {
  // Waits woken while this runs resume in this pass too.
  for (std::size_t i = 0; i < ready_.size(); ++i) {
    WaitNode* node = ready_[i];
    if (!node) continue;
    ready_[i] = nullptr;
    node->where = Where::None;
    Resume(node);
  }
  ready_.clear();
}

void TaskScheduler::Sweep() {
  ResumeCanceled();
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    RootState* root = roots_[i].get();
    if (!root || root->ended || root->running > 0) continue;
    if (root->killPending || root->scope->Dead()) Kill(root);
  }
  CompactRoots();
}

CancellationToken TaskScheduler::DestroyToken(Object* object) {
  if (!IsAlive(object)) {
    CancellationSource gone;
    gone.Cancel();
    return gone.Token();
  }
  const std::shared_ptr<LifeToken>& life = object->lifeToken();
  auto it = destroyTokens_.find(life.get());
  if (it == destroyTokens_.end()) {
    life->watched = true;
    it = destroyTokens_.emplace(life.get(), DestroyEntry{life, CancellationSource()}).first;
  }
  return it->second.source.Token();
}

void TaskScheduler::OnDestroyed(const std::shared_ptr<LifeToken>& token) {
  auto it = destroyTokens_.find(token.get());
  if (it == destroyTokens_.end()) return;
  CancellationSource source = it->second.source;
  destroyTokens_.erase(it);
  token->watched = false;
  ++cancelingForDestroy_;
  source.Cancel();
  --cancelingForDestroy_;
}

// The clean-up of a task canceled by a destruction runs even when the task belongs to what was
// destroyed; only a stop asked for explicitly ends it silently.
void TaskScheduler::ResumeCanceled() {
  for (std::size_t i = 0; i < canceled_.size(); ++i) {
    WaitNode* node = canceled_[i];
    if (!node) continue;
    canceled_[i] = nullptr;
    node->where = Where::None;
    RootState* root = node->root;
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
  if (root->finished) {
    Finish(root);
  } else if (root->killPending) {
    Kill(root);
  }
}

void TaskScheduler::Kill(RootState* root) {
  if (root->ended) return;
  if (root->running > 0) {
    root->killPending = true;
    return;
  }
  std::shared_ptr<RootState> keep = roots_[root->index];
  root->ended = true;
  std::exchange(root->frame, {}).destroy();
  root->promise = nullptr;
  End(root);
}

void TaskScheduler::Finish(RootState* root) {
  std::shared_ptr<RootState> keep = roots_[root->index];
  root->ended = true;
  std::exception_ptr error = root->promise->error;
  std::exchange(root->frame, {}).destroy();
  root->promise = nullptr;
  if (error && root->reportErrors) task_detail::ReportUnobserved(error);
  End(root);
}

void TaskScheduler::End(RootState* root) {
  roots_[root->index] = nullptr;
  --liveRoots_;
  root->endWaiters.WakeAll();
}

void TaskScheduler::CompactRoots() {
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
  scope->stopped = true;
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    RootState* root = roots_[i].get();
    if (root && !root->ended && root->scope == scope) Kill(root);
  }
}

void TaskScheduler::StopOwned(const Component* owner, bool sequences) {
  if (!owner) return;
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    RootState* root = roots_[i].get();
    if (!root || root->ended) continue;
    Scope& scope = *root->scope;
    if (scope.owner && scope.component == owner && scope.sequence == sequences) {
      scope.stopped = true;
      Kill(root);
    }
  }
}

}  // namespace engine
