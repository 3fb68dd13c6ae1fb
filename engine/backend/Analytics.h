#pragma once

#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Parlen {

class Session;
namespace detail {
class SessionState;
}

// Events for the back-end. Each logged event is queued in the client's folder at once and
// delivered in batches over the session, as soon as it is open and the back-end answers;
// events survive restarts until the back-end has them. The newest Analytics object's
// session carries the queue.
class Analytics {
 public:
  explicit Analytics(Session& session);
  ~Analytics();
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;

  // `parameters`: a JSON object of name and value (anything else counts as none).
  void Log(const std::string& eventName, const nlohmann::ordered_json& parameters = nlohmann::ordered_json::object());
  void LogPostInstallEvent(const std::string& eventName);
  // Later events are ignored; queued ones stay for the next Analytics object.
  void Dispose();
  bool IsDisposed() const { return !session_; }

  // Events waiting for the back-end.
  static std::size_t PendingEventCount();

 private:
  std::shared_ptr<detail::SessionState> session_;
};

}  // namespace Parlen
