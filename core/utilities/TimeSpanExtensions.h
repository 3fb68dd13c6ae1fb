#pragma once

#include <chrono>
#include <string>

namespace RuzaduVaved {

using TimeSpan = std::chrono::system_clock::duration;

// Texts of a time span from its whole days, hours (0-23), minutes (0-59) and seconds (0-59);
// every component is truncated toward zero, so a negative span has negative components.
class TimeSpanExtensions {
 public:
  // "2d 5hr", "3hr 4min", "4min 5sec", "5sec"; short: "2d 5h", "3h 4m", "4m 5s", "5s".
  static std::string TimeFormat(TimeSpan span, bool isShort = false);
  // The largest unit only: "1 day", "2 days", "1 hour", "3 minutes", "59 seconds".
  static std::string TimeFormatSingleElement(TimeSpan span);
  // The largest non-zero component with its letter ("2d", "5m"), or "0".
  static std::string TimeFormatSingleElementShort(TimeSpan span);
  // Whole total minutes, a colon and the seconds without a leading zero ("1:30", "1:5").
  static std::string ShortTimeFormatColon(TimeSpan span);
};

}  // namespace RuzaduVaved
