/*
 * Owns the shared cancel state behind the tokens, and cancels it directly, after a delay or
 * through other tokens. Timers and links hold that state weakly, so neither keeps it alive.
 */
#include "engine/async/CancellationSource.h"

#include "engine/async/Task.h"
#include "engine/async/Waits.h"

namespace engine {

namespace {
Task<> CancelLater(std::weak_ptr<task_detail::CancelState> weak, std::uint64_t generation, float seconds,
                   DelayType type) {
  co_await Delay(seconds, type);
  auto state = weak.lock();
  // After two CancelAfter calls both timers still run, but the first carries generation 1, finds 2
  // and does nothing.
  if (state && state->timerGeneration == generation) state->Cancel();
}
}  // namespace

CancellationSource::CancellationSource() : state_(std::make_shared<task_detail::CancelState>()) {}

CancellationSource CancellationSource::CreateLinked(std::initializer_list<CancellationToken> tokens) {
  CancellationSource linked;
  std::weak_ptr<task_detail::CancelState> weak = linked.state_;
  for (const CancellationToken& token : tokens) {
    if (!token.CanBeCanceled()) continue;
    auto registration = token.Register([weak] {
      if (auto state = weak.lock()) state->Cancel();
    });
    // Register runs the callback at once for a token already canceled, so further links would
    // serve no purpose.
    if (linked.IsCancellationRequested()) break;
    linked.state_->parents.push_back(std::move(registration));
  }
  return linked;
}

void CancellationSource::Cancel() {
  auto keep = state_;  // a callback may replace this source
  keep->Cancel();
}

void CancellationSource::CancelAfter(float seconds, DelayType type) {
  if (state_->canceled()) return;
  CancelLater(state_, ++state_->timerGeneration, seconds, type).Forget();
}

}  // namespace engine
