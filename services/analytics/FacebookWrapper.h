#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "services/analytics/FacebookEvent.h"
#include "services/analytics/ParamValues.h"

namespace RuzaduVaved::Framework::Analytics {

// The analytics hub's sink for the app-event SDK: events are sent at once while the SDK is up
// and queued in order until then; consent off drops them and empties the queue. One instance
// lives for the run. Main thread only.
class FacebookWrapper {
 public:
  static inline const std::string TAG = "FacebookWrapper";
  static constexpr float kInitWaitSeconds = 5.0f;

  FacebookWrapper();

  // Starts the SDK (or runs its init callback at once when it is up already) and waits for the
  // callback, at most kInitWaitSeconds of game time; gives whether the SDK is initialised.
  engine::Task<bool> Init(bool consent = true, bool isAdvertiserTrackingEnabled = true);
  void LogAppEvent(const std::string& logEvent, std::optional<float> valToSum = std::nullopt,
                   SharedParams parameters = nullptr);
  void SetConsent(bool consent);
  static bool IsInitialized();

  bool isEnabled() const { return state_->isEnabled; }
  std::size_t queuedCount() const { return state_->queue.size(); }

 private:
  struct State {
    bool isEnabled = true;
    bool consent = false;
    bool isAdvertiserTrackingEnabled = false;
    bool isInitComplete = false;
    std::deque<std::unique_ptr<FacebookEvent>> queue;
  };

  static engine::Task<bool> RunInit(std::shared_ptr<State> state, bool consent, bool isAdvertiserTrackingEnabled);
  static void OnInitComplete(State& state);
  static void ApplyConsent(State& state, bool consent);

  std::shared_ptr<State> state_;
};

}  // namespace RuzaduVaved::Framework::Analytics
