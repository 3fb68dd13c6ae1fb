/*
 * Keeps the tracking permission as a number in a small JSON file and stands in for the prompt with
 * a preset answer. GetStatus reads the file anew on each call. RequestAuthorization writes it when
 * no answer is stored, then posts the completion instead of calling it directly. The preset answer
 * and the prompt count are shared by all instances, while alive_ ties completions to one instance.
 */
#include "engine/backend/TrackingAuthorization.h"

#include <nlohmann/json.hpp>

#include "engine/backend/Client.h"
#include "engine/core/Application.h"

namespace Parlen {

namespace {

constexpr std::string_view kFile = "tracking.json";

struct TrackingSettings {
  TrackingAuthorization::Status answer = TrackingAuthorization::Status::Authorized;
  int prompts = 0;
};
TrackingSettings settings;

// A file that is absent, malformed or without a whole-number status in 0..3 reads as
// NotDetermined, so the next request prompts again. A stored 2 gives Denied, a stored 7 gives
// NotDetermined.
TrackingAuthorization::Status Stored() {
  auto text = detail::Client::Require().ReadFile(kFile);
  if (!text) return TrackingAuthorization::Status::NotDetermined;
  // With exceptions off, malformed text gives a discarded value, which is no object and so ends in
  // the fallback below.
  auto stored = nlohmann::json::parse(*text, nullptr, false);
  auto it = stored.is_object() ? stored.find("status") : stored.end();
  if (it == stored.end() || !it->is_number_integer()) return TrackingAuthorization::Status::NotDetermined;
  int value = it->get<int>();
  return value >= 0 && value <= 3 ? static_cast<TrackingAuthorization::Status>(value)
                                  : TrackingAuthorization::Status::NotDetermined;
}

}  // namespace

TrackingAuthorization::TrackingAuthorization() = default;

TrackingAuthorization::~TrackingAuthorization() = default;

bool TrackingAuthorization::IsAvailable() {
  return engine::Application::platform() != engine::RuntimePlatform::Android;
}

TrackingAuthorization::Status TrackingAuthorization::GetStatus() {
  return IsAvailable() ? Stored() : Status::Authorized;
}

void TrackingAuthorization::RequestAuthorization(std::function<void(Status)> completion) {
  // After Dispose a request does nothing at all: no prompt, no write, no completion.
  if (!alive_) return;
  Status status = GetStatus();
  if (status == Status::NotDetermined) {
    ++settings.prompts;
    status = settings.answer;
    detail::Client::Require().WriteFile(kFile, nlohmann::json{{"status", static_cast<int>(status)}}.dump());
  }
  // The posted task holds a weak reference only, so Dispose or destruction before it runs drops
  // the completion.
  std::weak_ptr<bool> alive = alive_;
  detail::Client::Require().Post([alive, status, completion = std::move(completion)] {
    if (alive.expired()) return;
    detail::Client::Deliver([&] {
      if (completion) completion(status);
    });
  });
}

void TrackingAuthorization::Dispose() { alive_.reset(); }

void TrackingAuthorization::SetPromptAnswer(Status status) { settings.answer = status; }

int TrackingAuthorization::PromptCount() { return settings.prompts; }

// Restores the answer and the count only; the stored file stays and still decides GetStatus.
void TrackingAuthorization::ResetForTests() { settings = TrackingSettings{}; }

const char* ToString(TrackingAuthorization::Status status) {
  switch (status) {
    case TrackingAuthorization::Status::NotDetermined:
      return "NotDetermined";
    case TrackingAuthorization::Status::Restricted:
      return "Restricted";
    case TrackingAuthorization::Status::Denied:
      return "Denied";
    case TrackingAuthorization::Status::Authorized:
      return "Authorized";
  }
  return "NotDetermined";
}

}  // namespace Parlen
