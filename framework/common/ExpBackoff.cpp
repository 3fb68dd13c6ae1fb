/*
 * Runs a callback after a delay picked from a table by the attempt number. The public object is a
 * handle on a shared State, and each waiting coroutine holds its own reference, so it can still
 * finish after the handle is gone. Init supplies the callback; an attempt made without one counts
 * as failed.
 */
#include "framework/common/ExpBackoff.h"

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/core/Format.h"
#include "engine/core/Invariant.h"
#include "framework/common/ZorvikLog.h"

namespace RuzaduVaved::Framework::Common {

ExpBackoff::ExpBackoff() : state_(std::make_shared<State>()) { state_->delays = DefaultDelays(); }

ExpBackoff::~ExpBackoff() {
  // Cleared before Cancel, so that a wait resumed by the cancellation already sees the timer as
  // gone and leaves the count alone.
  state_->alive = false;
  state_->cts.Cancel();
}

const std::vector<float>& ExpBackoff::DefaultDelays() {
  static const std::vector<float> delays{1, 2, 5, 10, 25, 45, 60};
  return delays;
}

void ExpBackoff::Init(std::function<void()> callback, std::string callbackName,
                      std::optional<std::vector<float>> delays) {
  state_->callback = std::move(callback);
  state_->callbackName = std::move(callbackName);
  state_->delays = delays && !delays->empty() ? std::move(*delays) : DefaultDelays();
  state_->attemptCount = 0;
}

engine::Task<> ExpBackoff::Restart() { return Attempt(state_); }

engine::Task<> ExpBackoff::Attempt(std::shared_ptr<State> state) {
  state->DebugLog("CallBack Started.");
  // The index stays in range because the table is never empty and the count is clamped below.
  float delay = state->delays[static_cast<std::size_t>(state->attemptCount)];
  bool failed = false;
  try {
    co_await engine::Delay(delay, state->cts.Token());
    state->DebugLog("CallBack Invoked After " + engine::Invariant::ToString(delay) + " Seconds.");
    if (!state->callback) throw std::bad_function_call();
    state->callback();
  } catch (...) {
    // Whatever the callback throws, and a wait that Stop ended, is a failed attempt.
    failed = true;
  }
  if (!state->alive) co_return;
  if (failed) state->DebugLog("CallBack Failed.");
  // With the seven default delays the count stops at 6, so later attempts keep waiting 60 seconds.
  state->attemptCount = std::min(state->attemptCount + 1, static_cast<int>(state->delays.size()) - 1);
}

void ExpBackoff::Stop() {
  DebugLog("CallBack Stopped.");
  state_->attemptCount = 0;
  state_->cts.Cancel();
  // Later attempts need a fresh source, as the old one stays cancelled.
  state_->cts = engine::CancellationSource();
}

void ExpBackoff::DebugLog(std::string_view message) const { state_->DebugLog(message); }

void ExpBackoff::State::DebugLog(std::string_view message) const {
  ZorvikLog::Log(TAG, engine::Format::Apply("{0} :: Name= {1} Attempt= {2}", message, callbackName, attemptCount));
}

}  // namespace RuzaduVaved::Framework::Common
