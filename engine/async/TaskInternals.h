#pragma once

// Building blocks shared by tasks, waits and the scheduler. Not for game code.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>

#include "engine/async/CancellationToken.h"
#include "engine/async/IntrusiveList.h"

namespace engine {

class Component;
struct LifeToken;
class TaskScheduler;

namespace task_detail {

struct RootState;

// What every engine task's promise has: where to go on completion and which root it runs under.
struct PromiseBase {
  std::coroutine_handle<> continuation;
  RootState* root = nullptr;
  std::exception_ptr error;
  bool started = false;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
      return self.promise().Completed();
    }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }
  // The awaiting coroutine, or (for a root) nothing after telling the scheduler.
  std::coroutine_handle<> Completed() noexcept;
};

// The kill condition shared by a started task and the children its combinators start.
struct Scope {
  std::shared_ptr<LifeToken> owner;  // set when a component owns the task
  Component* component = nullptr;    // valid while owner->target is set
  bool sequence = false;             // also ends when the owner's object is inactive
  bool stopped = false;
  bool Dead() const {
    if (stopped) return true;
    return owner && OwnerGone();
  }

 private:
  bool OwnerGone() const;
};

class WaitNode;
struct ParkTag;

// Parked waits, in the order they parked.
class WaitList : public IntrusiveList<WaitNode, ParkTag> {
 public:
  WaitList() = default;
  ~WaitList();
  // Hands every parked wait to the scheduler, to resume at the next task resume point.
  void WakeAll();
};

// One coroutine chain started by Run, RunDetached, StartSequence or a combinator.
struct RootState {
  std::coroutine_handle<> frame;  // the outermost coroutine, owned
  PromiseBase* promise = nullptr;
  std::shared_ptr<Scope> scope;
  TaskScheduler* scheduler = nullptr;  // the one that started it
  std::size_t index = 0;  // in the scheduler's list
  std::size_t sequenceIndex = 0;  // in its list of sequences, when the scope is one
  int running = 0;        // on the call stack: never destroyed from under itself
  bool finished = false;
  bool killPending = false;
  bool ended = false;
  bool reportErrors = true;
  // What the scheduler asks of every resume in one test each. `guarded`: a kill is pending or
  // the scope can end the task (it has an owner, or was stopped before the task began; a stop
  // later on kills every task of its scope at once). `settle`: finished or a kill is pending,
  // so the task ends once it stops running.
  bool guarded = false;
  bool settle = false;
  WaitList endWaiters;
};

enum class WaitKind : std::uint8_t { Frames, Scaled, Unscaled, Until, While, UntilOrTimeout, FixedStep, EndOfFrame };

// What the scheduler keeps of a suspended wait, embedded in the awaiter (so in the coroutine
// frame). A wait without a token is only this (see FrameAwaiter), so that a task waiting in a
// loop builds and tears down little; the others are a WaitNode.
class WaitCore {
 public:
  enum class Where : std::uint8_t { None, Timed, Parked, External, Ready, Canceled };

  // The rest is set when it suspends.
  WaitCore() {}
  WaitCore(const WaitCore&) = delete;
  WaitCore& operator=(const WaitCore&) = delete;
  ~WaitCore() = default;

  template <class P>
  [[gnu::always_inline]] void Suspend(std::coroutine_handle<P> h) {
    static_assert(std::is_base_of_v<PromiseBase, P>, "engine waits can only be awaited inside an engine::Task");
    handle = h;
    root = h.promise().root;
  }
  // Takes it out of wherever the scheduler keeps it (its frame is going).
  void Leave();

  std::coroutine_handle<> handle;
  RootState* root;
  // A frame wait's order and due frame (the scheduler's other lists keep their own).
  std::uint64_t seq;
  std::int64_t frame;
  std::uint32_t slot;
  Where where = Where::None;
  std::uint8_t queue;  // which of the scheduler's lists, while Timed
};

// The suspended state of a wait that takes a token, parks or can end with an error. Where it
// is linked (a timed list, a wait list, the ready queue, a token) it unlinks itself when the
// frame is destroyed.
class WaitNode final : public WaitCore, public CancelListener, public ListHook<ParkTag> {
 public:
  explicit WaitNode(CancellationToken token = {}) : token(std::move(token)) {}
  WaitNode(const WaitNode&) = delete;
  WaitNode& operator=(const WaitNode&) = delete;
  ~WaitNode() {
    if (where != Where::None || linked()) Detach();
  }

  // True when the wait must not suspend because its token is already canceled.
  bool CanceledBeforeStart() {
    if (!token.IsCancellationRequested()) return false;
    canceled = true;
    return true;
  }
  template <class P>
  [[gnu::always_inline]] void Suspend(std::coroutine_handle<P> h) {
    WaitCore::Suspend(h);
    if (token.CanBeCanceled()) token.state()->Link(this);
  }
  // After the scheduler resumed it, which leaves the token to the wait.
  void Resumed() {
    UnlinkToken();
    ThrowIfFailed();
  }
  // After resumption: throws OperationCanceledException or the error the wait ended with.
  void ThrowIfFailed() {
    if (canceled || error) Throw();
  }
  void UnlinkToken() {
    if (linked()) token.state()->Unlink(this);
  }
  void OnCancel() override;

  CancellationToken token;
  std::exception_ptr error;
  bool canceled = false;
  WaitList* parkedOn = nullptr;

 private:
  void Detach();
  [[noreturn]] void Throw();
};

// Never suspends; gives the scope of the task that awaits it (combinators start children in it).
class CurrentScopeAwaiter {
 public:
  CurrentScopeAwaiter() = default;  // not an aggregate: see the GCC rule in Task.h
  bool await_ready() const noexcept { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> h) {
    static_assert(std::is_base_of_v<PromiseBase, P>, "engine waits can only be awaited inside an engine::Task");
    scope = h.promise().root->scope;
    return false;
  }
  std::shared_ptr<Scope> await_resume() { return std::move(scope); }

 private:
  std::shared_ptr<Scope> scope;
};

// GCC 12 destroys a lambda with captures (or a braced aggregate) twice when it is written
// inside a co_await expression, a compiler bug. Where a wait takes a callable, a temporary one
// must therefore be trivially destructible (capturing pointers and numbers only); a named
// callable is copied and safe.
template <class F>
constexpr bool SafeCallableArgument() {
#if defined(__GNUC__) && !defined(__clang__)
  return std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
#else
  return true;
#endif
}

// Suspends until the list is woken (or the token is canceled); does not suspend when `ready`.
class ParkAwaiter {
 public:
  ParkAwaiter(WaitList& list, bool ready, CancellationToken token = {})
      : node_(std::move(token)), list_(list), ready_(ready) {}
  bool await_ready() { return ready_ || node_.CanceledBeforeStart(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    node_.Suspend(h);
    Park();
  }
  void await_resume() { node_.ThrowIfFailed(); }

 private:
  void Park();
  WaitNode node_;
  WaitList& list_;
  bool ready_;
};

// The unobserved end of a task: cancellation is silent, anything else goes to the log.
void ReportUnobserved(const std::exception_ptr& error);

}  // namespace task_detail
}  // namespace engine
