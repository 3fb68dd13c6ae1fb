/*
 * Subtracts the given time from a fresh clock reading, so a time still to come gives a negative
 * span.
 */
#include "core/utilities/DateTimeExtensions.h"

namespace RuzaduVaved {

TimeSpan DateTimeExtensions::TimeRemaining(engine::WallClock::TimePoint utcTime) {
  return engine::WallClock::UtcNow() - utcTime;
}

}  // namespace RuzaduVaved
