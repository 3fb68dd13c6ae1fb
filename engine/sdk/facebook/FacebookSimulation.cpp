/*
 * Sets how Init is answered by writing the outcome and latency to FacebookState, where
 * Facebook::Init reads them when it starts.
 */
#include "engine/sdk/facebook/FacebookSimulation.h"

#include "engine/sdk/facebook/FacebookState.h"

namespace engine {

void FacebookSimulation::SetInitOutcome(FacebookInitOutcome outcome) {
  facebook_detail::FacebookState::Get().outcome = outcome;
}

void FacebookSimulation::SetInitLatency(double seconds) { facebook_detail::FacebookState::Get().latency = seconds; }

}  // namespace engine
