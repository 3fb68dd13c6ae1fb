#pragma once

#include "core/utilities/TimeSpanExtensions.h"
#include "engine/core/WallClock.h"

namespace RuzaduVaved {

class DateTimeExtensions {
 public:
  // The current UTC time minus `utcTime`: positive when it lies in the past.
  static TimeSpan TimeRemaining(engine::WallClock::TimePoint utcTime);
};

}  // namespace RuzaduVaved
