#pragma once

#include <nlohmann/json.hpp>

namespace RuzaduVaved::Framework::Analytics {

// An event for the app-event SDK, sent now or queued until the SDK is up.
class FacebookEvent {
 public:
  virtual ~FacebookEvent() = default;
  // Hands the event to the SDK; an SDK failure is logged, never thrown.
  virtual void Track() = 0;
  virtual nlohmann::ordered_json ToJson() const = 0;
};

}  // namespace RuzaduVaved::Framework::Analytics
