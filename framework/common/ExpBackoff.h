#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"

namespace RuzaduVaved::Framework::Common {

// Retry timer: each Restart waits the delay of the current attempt (scaled game time), then runs
// the callback, and moves to the next delay, staying on the last one. Stop ends every wait begun
// before it (their callbacks do not run) and starts the count again; a wait it ends still moves
// the count on, so a Stop during a wait leaves the count at 1. Destroying the timer ends its waits
// silently.
class ExpBackoff {
 public:
  static inline const std::string TAG = "ExponentialBackoff";

  ExpBackoff();
  ~ExpBackoff();
  ExpBackoff(const ExpBackoff&) = delete;
  ExpBackoff& operator=(const ExpBackoff&) = delete;

  static const std::vector<float>& DefaultDelays();

  // `callbackName` names the operation the callback runs, for the log. No delays, or an empty
  // table, gives the default table.
  void Init(std::function<void()> callback, std::string callbackName,
            std::optional<std::vector<float>> delays = std::nullopt);
  // One delayed attempt; the task ends after it.
  engine::Task<> Restart();
  void Stop();
  void DebugLog(std::string_view message) const;

  const std::vector<float>& Delays() const { return state_->delays; }
  int attemptCount() const { return state_->attemptCount; }

 private:
  struct State {
    std::vector<float> delays;
    std::function<void()> callback;
    std::string callbackName;
    int attemptCount = 0;
    engine::CancellationSource cts;
    bool alive = true;
    void DebugLog(std::string_view message) const;
  };
  static engine::Task<> Attempt(std::shared_ptr<State> state);

  std::shared_ptr<State> state_;
};

}  // namespace RuzaduVaved::Framework::Common
