#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/backend/Client.h"

namespace Parlen::detail {

class CallGroup;
class SessionState;

// Analytics events waiting for the back-end, oldest first, kept in the client's folder
// (written at the end of the Update that changed them) until the back-end has taken them.
// They go out in batches, one at a time, with the session of the newest Analytics object;
// a failed batch is sent again later, the delay growing.
class AnalyticsQueue {
 public:
  static constexpr std::size_t kMaxBatch = 100;
  static constexpr std::size_t kMaxKept = 10000;  // past this the oldest events are dropped

  explicit AnalyticsQueue(Client& client);
  ~AnalyticsQueue();
  AnalyticsQueue(const AnalyticsQueue&) = delete;
  AnalyticsQueue& operator=(const AnalyticsQueue&) = delete;

  void Add(const std::string& name, const nlohmann::ordered_json& parameters, bool postInstall);
  void SetSender(const std::shared_ptr<SessionState>& session);
  void RemoveSender(const SessionState* session);
  // The next Update sends what is queued, whatever the delays.
  void FlushSoon();
  std::size_t size() const { return events_.size(); }

 private:
  void Tick();
  void SendBatch();
  void Store();

  Client& client_;
  Client::TickerId ticker_;
  std::deque<nlohmann::ordered_json> events_;
  bool dirty_ = false;
  std::unique_ptr<CallGroup> sender_;
  std::size_t inFlight_ = 0;  // events of the batch on its way (the oldest ones)
  int failures_ = 0;
  std::chrono::system_clock::time_point nextSend_{};
};

}  // namespace Parlen::detail
