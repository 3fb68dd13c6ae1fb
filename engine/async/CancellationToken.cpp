/*
 * Keeps the list of listeners behind a token and tells them when cancellation is requested.
 * Register wraps a callback in a listener that links itself to the state and shares its ownership,
 * and the returned registration owns that listener, so dropping the registration unlinks it.
 */
#include "engine/async/CancellationToken.h"

#include <cassert>
#include <exception>
#include <string>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"

namespace engine {

namespace task_detail {

CancelState::~CancelState() { assert(listeners_.empty() && "listeners keep their state alive"); }

bool CancelState::Link(CancelListener* listener) {
  if (canceled_) return false;
  listeners_.PushBack(listener);
  return true;
}

void CancelState::Unlink(CancelListener* listener) { listeners_.Remove(listener); }

void CancelState::Cancel() {
  if (canceled_) return;
  // Set before any listener runs: a nested Cancel then returns at once and Link refuses newcomers,
  // so the loop below comes to an end.
  canceled_ = true;
  // A listener may unlink others or end this state's last owner, hence one at a time.
  while (CancelListener* listener = listeners_.front()) {
    // Unlinked before it is told, so a listener that destroys itself in OnCancel is no longer in
    // the list.
    listeners_.Remove(listener);
    listener->OnCancel();
  }
}

CallbackListener::CallbackListener(std::shared_ptr<CancelState> state, std::function<void()> callback)
    : state_(std::move(state)), callback_(std::move(callback)) {
  state_->Link(this);
}

// Does nothing if Cancel has already taken this listener off the list.
CallbackListener::~CallbackListener() { state_->Unlink(this); }

void CallbackListener::OnCancel() {
  // The callback may dispose of its own registration, so it runs from here.
  auto callback = std::move(callback_);
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error(std::string("cancellation callback failed: ") + e.what());
  } catch (...) {
    Log::Error("cancellation callback failed");
  }
}

}  // namespace task_detail

CancellationRegistration::CancellationRegistration(std::unique_ptr<task_detail::CallbackListener> node)
    : node_(std::move(node)) {}
CancellationRegistration::CancellationRegistration(CancellationRegistration&&) noexcept = default;
CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&&) noexcept = default;
CancellationRegistration::~CancellationRegistration() = default;

void CancellationRegistration::Dispose() { node_.reset(); }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_ || !callback) return {};
  if (state_->canceled()) {
    // Link refuses a canceled state, so this temporary is never listed; going through OnCancel
    // logs a throwing callback in the same way.
    task_detail::CallbackListener(state_, std::move(callback)).OnCancel();
    return {};
  }
  return CancellationRegistration(std::make_unique<task_detail::CallbackListener>(state_, std::move(callback)));
}

}  // namespace engine
