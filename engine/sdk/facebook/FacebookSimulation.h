#pragma once

namespace engine {

enum class FacebookInitOutcome { Succeed, Fail, Never };

// How the simulated SDK answers Init: the outcome (default Succeed) after the latency in seconds
// of unscaled time (default 0.5). A test makes the answer late with a long latency. The outcome
// and latency in force at the call that starts an Init apply to it.
class FacebookSimulation {
 public:
  static void SetInitOutcome(FacebookInitOutcome outcome);
  static void SetInitLatency(double seconds);
};

}  // namespace engine
