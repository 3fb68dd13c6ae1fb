/*
 * Formats time spans as short texts in several styles. Each formatter first splits the span into
 * whole components and then picks the largest unit that applies, except the colon form, which
 * shows total minutes. Smaller units that a style leaves out are dropped, not rounded into the
 * larger one.
 */
#include "core/utilities/TimeSpanExtensions.h"

#include <cstdint>

#include "engine/core/Format.h"

namespace RuzaduVaved {

namespace {

// The whole components are remainders within the next larger unit, apart from days, which has no
// upper limit; totalDays keeps the fraction.
struct Parts {
  std::int64_t days, hours, minutes, seconds;
  double totalDays;
};

Parts Split(TimeSpan span) {
  using namespace std::chrono;
  std::int64_t totalSeconds = duration_cast<seconds>(span).count();
  std::int64_t totalMinutes = duration_cast<minutes>(span).count();
  std::int64_t totalHours = duration_cast<hours>(span).count();
  // A span of 90061 seconds has 25 total hours and 1501 total minutes, so the remainders give 1
  // day, 1 hour, 1 minute and 1 second.
  return {duration_cast<days>(span).count(), totalHours % 24, totalMinutes % 60, totalSeconds % 60,
          duration<double, days::period>(span).count()};
}

}  // namespace

std::string TimeSpanExtensions::TimeFormat(TimeSpan span, bool isShort) {
  Parts p = Split(span);
  // Once a full day has passed, hours are printed even when they are 0, as in "2d 0h"; the tests
  // below run from large to small, so the first match is the largest unit.
  if (p.totalDays >= 1) return engine::Format::Apply(isShort ? "{0}d {1}h" : "{0}d {1}hr", p.days, p.hours);
  if (p.hours > 0) return engine::Format::Apply(isShort ? "{0}h {1}m" : "{0}hr {1}min", p.hours, p.minutes);
  if (p.minutes > 0) return engine::Format::Apply(isShort ? "{0}m {1}s" : "{0}min {1}sec", p.minutes, p.seconds);
  return engine::Format::Apply(isShort ? "{0}s" : "{0}sec", p.seconds);
}

std::string TimeSpanExtensions::TimeFormatSingleElement(TimeSpan span) {
  Parts p = Split(span);
  // The unit is chosen before the plural, and the rest is cut off: 1 hour 59 minutes reads "1
  // hour".
  if (p.totalDays >= 1) return engine::Format::Apply(p.days == 1 ? "{0} day" : "{0} days", p.days);
  if (p.hours > 0) return engine::Format::Apply(p.hours == 1 ? "{0} hour" : "{0} hours", p.hours);
  if (p.minutes > 0) return engine::Format::Apply(p.minutes == 1 ? "{0} minute" : "{0} minutes", p.minutes);
  return engine::Format::Apply("{0} seconds", p.seconds);
}

std::string TimeSpanExtensions::TimeFormatSingleElementShort(TimeSpan span) {
  Parts p = Split(span);
  // Testing against 0 instead of for a positive value lets negative spans through: -90 seconds has
  // -1 minutes and gives "-1m".
  if (p.days != 0) return engine::Format::Apply("{0}{1}", p.days, "d");
  if (p.hours != 0) return engine::Format::Apply("{0}{1}", p.hours, "h");
  if (p.minutes != 0) return engine::Format::Apply("{0}{1}", p.minutes, "m");
  if (p.seconds != 0) return engine::Format::Apply("{0}{1}", p.seconds, "s");
  return "0";
}

std::string TimeSpanExtensions::ShortTimeFormatColon(TimeSpan span) {
  Parts p = Split(span);
  // Taken from the span itself because p.minutes wraps at 60: 1 hour, 2 minutes and 5 seconds must
  // give "62:5", not "2:5".
  std::int64_t totalMinutes = std::chrono::duration_cast<std::chrono::minutes>(span).count();
  return engine::Format::Apply("{0}:{1}", totalMinutes, p.seconds);
}

}  // namespace RuzaduVaved
