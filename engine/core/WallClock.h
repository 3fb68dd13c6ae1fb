#pragma once

#include <chrono>
#include <optional>

namespace engine {

// Calendar time, injectable for tests.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint UtcNow();
  // Local time as a point on the same scale (UTC plus the local offset).
  static TimePoint LocalNow();
  static std::chrono::seconds LocalOffset();

  static void SetOverride(std::optional<TimePoint> utcNow);
  static void Advance(std::chrono::system_clock::duration by);
  static void SetLocalOffsetOverride(std::optional<std::chrono::seconds> offset);
};

}  // namespace engine
