/*
 * Keeps the list of token handlers and has FirebaseState deliver the token to them.
 */
#include "engine/sdk/firebase/FirebaseMessaging.h"

#include <algorithm>

#include "engine/sdk/firebase/FirebaseState.h"

namespace engine {

using firebase_detail::FirebaseState;

FirebaseMessaging::HandlerId FirebaseMessaging::AddTokenReceived(TokenHandler handler) {
  FirebaseState& s = FirebaseState::Get();
  s.log.Record("Messaging.AddTokenReceived");
  HandlerId id = s.nextHandler++;
  s.tokenHandlers.emplace_back(id, std::move(handler));
  // Only the new handler is addressed, so the others do not get the same token twice.
  if (s.token) s.DeliverToken(id);
  return id;
}

void FirebaseMessaging::RemoveTokenReceived(HandlerId id) {
  FirebaseState& s = FirebaseState::Get();
  s.log.Record("Messaging.RemoveTokenReceived");
  // A delivery already posted skips a handler removed here.
  std::erase_if(s.tokenHandlers, [id](const auto& h) { return h.first == id; });
}

}  // namespace engine
