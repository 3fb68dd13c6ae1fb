#pragma once

#include <initializer_list>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/DelayType.h"

namespace engine {

// Requests cancellation of every wait that was given one of its tokens. Copies share one
// source. Main thread only (from other threads, go through MainThread::Post).
class CancellationSource {
 public:
  CancellationSource();

  // A source that is also canceled when any of `tokens` is.
  static CancellationSource CreateLinked(std::initializer_list<CancellationToken> tokens);

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const { return state_->canceled(); }
  // Once; later calls do nothing. Waiting tasks end at their waits with OperationCanceledException.
  void Cancel();
  // Cancels after `seconds` on the frame loop; a later call replaces the earlier time.
  void CancelAfter(float seconds, DelayType type = DelayType::Scaled);

 private:
  std::shared_ptr<task_detail::CancelState> state_;
};

}  // namespace engine
