/*
 * Holds the parts of the bus that need no signal type: removal by token and the error for
 * undeclared signals.
 */
#include "engine/di/SignalBus.h"

#include "engine/core/Log.h"

namespace engine {

void SignalBus::Unsubscribe(const EventToken& token) {
  if (!token) return;
  // The token holds its event weakly, so one that outlives the event does nothing here.
  if (auto event = token.event.lock()) event->Remove(token.id);
}

void SignalBus::ReportUndeclared(const std::string& signal, const char* action) {
  Log::Error(std::string("SignalBus.") + action + ": signal '" + signal + "' was not declared");
}

}  // namespace engine
