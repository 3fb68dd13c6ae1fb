/*
 * Stores the chosen answers in FirebaseState, where the dependency check and messaging read them.
 */
#include "engine/sdk/firebase/FirebaseSimulation.h"

#include "engine/sdk/firebase/FirebaseState.h"

namespace engine {

using firebase_detail::FirebaseState;

void FirebaseSimulation::SetDependencyStatus(DependencyStatus status) { FirebaseState::Get().status = status; }

void FirebaseSimulation::SetDependencyCheckLatency(double seconds) { FirebaseState::Get().checkLatency = seconds; }

void FirebaseSimulation::SetMessagingToken(std::string token) {
  FirebaseState& s = FirebaseState::Get();
  s.tokenSetting = token;
  // Until a token is issued only the setting is kept; the first Available dependency check then
  // takes it up.
  if (!s.token) return;
  s.token = std::move(token);
  if (!s.tokenHandlers.empty()) s.DeliverToken(0);
}

}  // namespace engine
