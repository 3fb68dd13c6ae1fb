#pragma once

#include <nlohmann/json.hpp>

namespace RuzaduVaved::Framework::Analytics {

// An event for the game analytics SDK, sent now or queued until the SDK is up.
class GameAnalyticsEvent {
 public:
  virtual ~GameAnalyticsEvent() = default;
  // Hands the event to the SDK; a refused event is logged and dropped, never thrown.
  virtual void Track() = 0;
  virtual nlohmann::ordered_json ToJson() const = 0;
};

}  // namespace RuzaduVaved::Framework::Analytics
