#pragma once

#include <string>

#include "engine/sdk/firebase/DependencyStatus.h"

namespace engine {

// How the simulated app platform answers: the dependency check's status (default Available)
// after its latency in seconds of unscaled time (default 0.3; infinity: it never answers), and
// the messaging token (by default one made from the device's unique identifier).
class FirebaseSimulation {
 public:
  static void SetDependencyStatus(DependencyStatus status);
  static void SetDependencyCheckLatency(double seconds);
  // Issued at once to the handlers when messaging has issued a token already.
  static void SetMessagingToken(std::string token);
};

}  // namespace engine
