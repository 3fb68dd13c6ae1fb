#pragma once

#include <memory>

#include "engine/async/Progress.h"
#include "engine/core/Event.h"
#include "engine/core/MainThread.h"

namespace RuzaduVaved::Framework {

// A progress reporter with any number of subscribers: each report reaches them through the
// main thread's queue (at the start of the next frame), in order. Reports queued before the
// reporter goes are dropped.
template <class T>
class ProgressReporter {
 public:
  ProgressReporter() : state_(std::make_shared<State>()) { state_->owner = this; }
  ProgressReporter(const ProgressReporter&) = delete;
  ProgressReporter& operator=(const ProgressReporter&) = delete;

  // (sender, value)
  engine::Event<ProgressReporter*, T>& ProgressChanged() { return state_->changed; }

  void Report(T value) {
    std::weak_ptr<State> weak = state_;
    engine::MainThread::Post([weak, value] {
      if (auto state = weak.lock()) state->changed.Raise(state->owner, value);
    });
  }
  // The same reporter as a sink that tasks can report into.
  engine::Progress<T> AsSink() {
    std::weak_ptr<State> weak = state_;
    return engine::Progress<T>([weak](const T& value) {
      if (auto state = weak.lock()) state->changed.Raise(state->owner, value);
    });
  }

 private:
  struct State {
    engine::Event<ProgressReporter*, T> changed;
    ProgressReporter* owner = nullptr;
  };
  std::shared_ptr<State> state_;
};

}  // namespace RuzaduVaved::Framework
