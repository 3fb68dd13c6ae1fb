#include "engine/platform/TrackingAuthorization.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/platform/SystemDialogs.h"

namespace engine {

namespace {
struct TrackingState {
  TrackingAuthorization::Status status = TrackingAuthorization::Status::NotDetermined;
  bool restricted = false;
  PlatformCallLog log;
};
TrackingState& State() {
  static TrackingState state;
  return state;
}

std::string Text(TrackingAuthorization::Status status) { return std::to_string(static_cast<int>(status)); }

void Answer(const std::function<void(const std::string&)>& onStatus) {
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
  SystemDialog dialog{SystemDialog::kTrackingAuthorization,
                      "Allow \"" + Application::productName() +
                          "\" to track your activity across other companies' apps and websites?",
                      "", {"Ask App Not to Track", "Allow"}};
  SystemDialogs::Show(dialog, [onStatus = std::move(onStatus)](int button) {
    if (button == 0) State().status = Status::Denied;
    if (button == 1) State().status = Status::Authorized;
    Answer(onStatus);
  });
}

void TrackingAuthorization::SetRestricted(bool restricted) { State().restricted = restricted; }
void TrackingAuthorization::SetStatus(Status status) { State().status = status; }
const PlatformCallLog& TrackingAuthorization::Recorded() { return State().log; }
void TrackingAuthorization::ResetForTests() { State() = TrackingState{}; }

}  // namespace engine
