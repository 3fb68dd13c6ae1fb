/*
 * Guards a backoff timer with a pending flag in a shared State: Restart sets it, the attempt or
 * Stop clears it. Init has to supply the attempt before Restart is of use.
 */
#include "services/ads/AdRetry.h"

#include <utility>

#include "engine/async/Run.h"
#include "framework/common/ExpBackoff.h"

namespace RuzaduVaved::Framework::Ads {

AdRetry::AdRetry(Common::ExpBackoff* backoff) : backoff_(backoff) {}

// The timer is not owned and its callback shares the state, so a late attempt sees alive as false
// and does nothing.
AdRetry::~AdRetry() { state_->alive = false; }

void AdRetry::Init(std::function<void()> callback, std::string callbackName) {
  if (!backoff_) return;
  // Cleared before the attempt runs, so a failure reported by the attempt's own load restarts.
  backoff_->Init(
      [state = state_, callback = std::move(callback)] {
        state->pending = false;
        if (state->alive && callback) callback();
      },
      std::move(callbackName));
}

bool AdRetry::Restart() {
  if (!backoff_ || state_->pending) return false;
  // Set before the timer starts; set afterwards, it could overwrite the clearing done by an
  // attempt that had already run.
  state_->pending = true;
  engine::RunDetached(backoff_->Restart());
  return true;
}

void AdRetry::Stop() {
  state_->pending = false;
  if (backoff_) backoff_->Stop();
}

}  // namespace RuzaduVaved::Framework::Ads
