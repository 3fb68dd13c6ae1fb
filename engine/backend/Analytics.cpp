/*
 * Adds events to the client's shared queue and registers this object's session as the queue's
 * sender. Holding a session marks the object as live: Dispose lets go of it, and later log calls
 * return without doing anything.
 */
#include "engine/backend/Analytics.h"

#include "engine/backend/AnalyticsQueue.h"
#include "engine/backend/Session.h"
#include "engine/backend/SessionState.h"

namespace Parlen {

Analytics::Analytics(Session& session) : session_(session.state()) {
  detail::Client::Require().analytics().SetSender(session_);
}

Analytics::~Analytics() { Dispose(); }

void Analytics::Log(const std::string& eventName, const nlohmann::ordered_json& parameters) {
  if (!session_) return;
  detail::Client::Require().analytics().Add(eventName, parameters, false);
}

void Analytics::LogPostInstallEvent(const std::string& eventName) {
  if (!session_) return;
  detail::Client::Require().analytics().Add(eventName, nlohmann::ordered_json::object(), true);
}

void Analytics::Dispose() {
  if (!session_) return;
  // Without a client there is no sender to remove, yet the session is still released. A second
  // call returns early, so the destructor may follow an explicit Dispose.
  if (auto* client = detail::Client::Instance()) client->analytics().RemoveSender(session_.get());
  session_.reset();
}

std::size_t Analytics::PendingEventCount() {
  auto* client = detail::Client::Instance();
  return client ? client->analytics().size() : 0;
}

}  // namespace Parlen
