/*
 * Answers tracking-authorization requests from one process-wide state: a known status at once, an
 * unknown one through a single prompt whose result goes to the queued callbacks. Requests and
 * answers are logged in that state too. A restriction hides the stored status without overwriting
 * it, so lifting it brings the old status back.
 */
#include "engine/platform/TrackingAuthorization.h"

#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/SystemDialogs.h"

namespace engine {

namespace {
struct TrackingState {
  TrackingAuthorization::Status status = TrackingAuthorization::Status::NotDetermined;
  bool restricted = false;
  // Requests made while the prompt is up, answered together when it closes.
  std::vector<std::function<void(const std::string&)>> waiting;
  bool prompting = false;
  PlatformCallLog log;
};
TrackingState& State() {
  static TrackingState state;
  return state;
}

std::string Text(TrackingAuthorization::Status status) { return std::to_string(static_cast<int>(status)); }

void Answer(const std::function<void(const std::string&)>& onStatus) {
  // Read when the answer goes out, so a restriction set while the prompt was up is sent as "1".
  std::string text = Text(TrackingAuthorization::status());
  State().log.Add("Answer", {text});
  if (onStatus) onStatus(text);
}
}  // namespace

TrackingAuthorization::Status TrackingAuthorization::status() {
  return State().restricted ? Status::Restricted : State().status;
}

void TrackingAuthorization::RequestAuthorization(std::function<void(const std::string& status)> onStatus) {
  State().log.Add("RequestAuthorization");
  if (status() != Status::NotDetermined) {
    Answer(onStatus);
    return;
  }
  State().waiting.push_back(std::move(onStatus));
  if (State().prompting) return;
  // Raised before Show, so that an answer arriving inside that call can lower it again.
  State().prompting = true;
  SystemDialog dialog{SystemDialog::kTrackingAuthorization,
                      "Allow \"" + Application::productName() +
                          "\" to track your activity across other companies' apps and websites?",
                      "", {"Ask App Not to Track", "Allow"}};
  SystemDialogs::Show(dialog, [](int button) {
    if (button == 0) State().status = Status::Denied;
    if (button == 1) State().status = Status::Authorized;
    State().prompting = false;
    // Taken out of the state first, so a callback that makes a new request can't change the list
    // being walked.
    auto waiting = std::move(State().waiting);
    State().waiting.clear();
    for (const auto& onStatus : waiting) Answer(onStatus);
  });
}

void TrackingAuthorization::SetRestricted(bool restricted) { State().restricted = restricted; }
void TrackingAuthorization::SetStatus(Status status) { State().status = status; }
const PlatformCallLog& TrackingAuthorization::Recorded() { return State().log; }
void TrackingAuthorization::ResetForTests() { State() = TrackingState{}; }

}  // namespace engine
