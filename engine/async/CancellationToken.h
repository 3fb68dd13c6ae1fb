#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/IntrusiveList.h"

namespace engine {

class CancellationRegistration;

namespace task_detail {

struct CancelTag;

// Told once when its cancellation is requested. Waits embed one, so waiting with a token costs
// no allocation.
class CancelListener : public ListHook<CancelTag> {
 public:
  CancelListener(const CancelListener&) = delete;
  CancelListener& operator=(const CancelListener&) = delete;
  virtual void OnCancel() = 0;
  bool linked() const { return IntrusiveList<CancelListener, CancelTag>::Linked(this); }

 protected:
  CancelListener() = default;
  ~CancelListener() = default;
};

// Shared by a source and its tokens. Main thread only.
class CancelState {
 public:
  CancelState() = default;
  CancelState(const CancelState&) = delete;
  CancelState& operator=(const CancelState&) = delete;
  ~CancelState();

  bool canceled() const { return canceled_; }
  // False, and nothing linked, when cancellation was already requested.
  bool Link(CancelListener* listener);
  void Unlink(CancelListener* listener);
  // Tells every listener once, in the order they were linked.
  void Cancel();

  std::uint64_t timerGeneration = 0;  // a later CancelAfter replaces an earlier one
  std::vector<CancellationRegistration> parents;  // of a linked source

 private:
  bool canceled_ = false;
  IntrusiveList<CancelListener, CancelTag> listeners_;
};

class CallbackListener final : public CancelListener {
 public:
  CallbackListener(std::shared_ptr<CancelState> state, std::function<void()> callback);
  ~CallbackListener();
  void OnCancel() override;

 private:
  std::shared_ptr<CancelState> state_;
  std::function<void()> callback_;
};

}  // namespace task_detail

// A callback registered on a token; it is unregistered when this goes (or on Dispose).
class [[nodiscard]] CancellationRegistration {
 public:
  CancellationRegistration() = default;
  explicit CancellationRegistration(std::unique_ptr<task_detail::CallbackListener> node);
  CancellationRegistration(CancellationRegistration&&) noexcept;
  CancellationRegistration& operator=(CancellationRegistration&&) noexcept;
  ~CancellationRegistration();

  void Dispose();

 private:
  std::unique_ptr<task_detail::CallbackListener> node_;
};

// Observes a CancellationSource. A default token is never canceled.
class CancellationToken {
 public:
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const { return state_ && state_->canceled(); }
  bool CanBeCanceled() const { return state_ != nullptr; }
  // Throws OperationCanceledException when cancellation was requested.
  void ThrowIfCancellationRequested() const;
  // Runs `callback` when cancellation is requested (at once when it already was). Callbacks
  // run in registration order; one that throws is logged and the others still run.
  CancellationRegistration Register(std::function<void()> callback) const;

  const std::shared_ptr<task_detail::CancelState>& state() const { return state_; }
  friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a.state_ == b.state_; }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<task_detail::CancelState> state) : state_(std::move(state)) {}
  std::shared_ptr<task_detail::CancelState> state_;
};

}  // namespace engine
