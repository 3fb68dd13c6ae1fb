#pragma once

#include <stdexcept>
#include <string>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "tests/support/Recorder.h"

namespace duz::test {

// How a scripted asynchronous call ends: at once, with an exception from the task, with an
// exception from the call itself, never, or after `lateSeconds` of scaled time.
enum class StepOutcome { Complete, Fail, Throw, Hang, Late };

struct StepScript {
  StepOutcome outcome = StepOutcome::Complete;
  float lateSeconds = 0.0f;

  static StepScript Completes() { return {}; }
  static StepScript Fails() { return {StepOutcome::Fail, 0.0f}; }
  static StepScript Throws() { return {StepOutcome::Throw, 0.0f}; }
  static StepScript Hangs() { return {StepOutcome::Hang, 0.0f}; }
  static StepScript CompletesAfter(float seconds) { return {StepOutcome::Late, seconds}; }
};

// The common part of every double: an optional shared recorder of calls.
class RecordingDouble {
 public:
  explicit RecordingDouble(Recorder* recorder = nullptr) : recorder(recorder) {}
  Recorder* recorder;

 protected:
  void Record(const std::string& call) const {
    if (recorder) recorder->Add(call);
  }
};

namespace scripted_detail {
template <class T>
engine::Task<T> Play(StepScript script, std::string name, T value) {
  if (script.outcome == StepOutcome::Fail) throw std::runtime_error(name + " failed");
  if (script.outcome == StepOutcome::Hang) {
    engine::CompletionSource<> never;
    co_await never.Task();
  }
  if (script.outcome == StepOutcome::Late) co_await engine::Delay(script.lateSeconds);
  co_return value;
}
inline engine::Task<> PlayVoid(StepScript script, std::string name) {
  (void)co_await Play<bool>(script, std::move(name), true);
}
}  // namespace scripted_detail

// The task of a scripted call named `name`; a Throw script throws here, before any task exists.
inline engine::Task<> ScriptedTask(const StepScript& script, const std::string& name) {
  if (script.outcome == StepOutcome::Throw) throw std::runtime_error(name + " threw");
  return scripted_detail::PlayVoid(script, name);
}
template <class T>
engine::Task<T> ScriptedTask(const StepScript& script, const std::string& name, T value) {
  if (script.outcome == StepOutcome::Throw) throw std::runtime_error(name + " threw");
  return scripted_detail::Play<T>(script, name, std::move(value));
}
// A synchronous call: throws for a Throw or Fail script.
inline void ScriptedCall(const StepScript& script, const std::string& name) {
  if (script.outcome == StepOutcome::Throw || script.outcome == StepOutcome::Fail) {
    throw std::runtime_error(name + " threw");
  }
}

}  // namespace duz::test
