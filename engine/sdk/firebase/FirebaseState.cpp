/*
 * Finds the current engine's state and posts the messaging token to its handlers.
 */
#include "engine/sdk/firebase/FirebaseState.h"

#include "engine/platform/CallbackQueue.h"

namespace engine::firebase_detail {

FirebaseState& FirebaseState::Get() { return Engine::current().Module<FirebaseState>(); }

void FirebaseState::DeliverToken(FirebaseMessaging::HandlerId id) {
  // Needs an issued token, and copies it now, so a change before the next frame does not alter
  // this delivery.
  CallbackQueue::Post(0.0, [this, id, issued = *token] {
    auto handlers = tokenHandlers;  // a handler may add or remove handlers
    for (auto& [handlerId, handler] : handlers) {
      if (id != 0 && handlerId != id) continue;
      bool live = false;
      // Looks in the current list again, so a handler removed by an earlier one in this loop is
      // not called.
      for (auto& h : tokenHandlers) live = live || h.first == handlerId;
      if (live && handler) handler(issued);
    }
  });
}

}  // namespace engine::firebase_detail
