/*
 * Converts between a moment with its UTC offset and ISO 8601 text. Utc holds the moment itself and
 * Offset only shifts how it is written: ToString adds it and Parse subtracts it. Parse must use up
 * the whole text or it returns nothing. ToString writes whole seconds, so milliseconds do not
 * survive a trip through text.
 */
#include "engine/backend/DateTimeOffset.h"

#include <cstdio>

namespace Parlen {

namespace {

// Reads exactly count digits; a sign, a space or too short a text fails. After a failure value may
// hold a partial number, so callers must not use it.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

DateTimeOffset DateTimeOffset::FromUnixMilliseconds(std::int64_t milliseconds) {
  DateTimeOffset out;
  out.Utc = TimePoint(std::chrono::milliseconds(milliseconds));
  return out;
}

std::int64_t DateTimeOffset::ToUnixMilliseconds() const { return Utc.time_since_epoch().count(); }

std::string DateTimeOffset::ToString() const {
  using namespace std::chrono;
  // floor rounds towards the past, also before 1970: -1 ms becomes second -1, written as 23:59:59
  // on 1969-12-31.
  auto local = floor<seconds>(Utc) + Offset;
  auto day = floor<days>(local);
  year_month_day ymd{day};
  hh_mm_ss time{local - day};
  char text[40];
  int written = std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                              static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                              static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                              static_cast<int>(time.seconds().count()));
  std::string out(text, static_cast<std::size_t>(written));
  if (Offset.count() == 0) return out + "Z";
  // The sign is split off so that division and remainder work on a positive number: -90 gives
  // "-01:30".
  long long minutes = Offset.count() < 0 ? -Offset.count() : Offset.count();
  std::snprintf(text, sizeof text, "%c%02lld:%02lld", Offset.count() < 0 ? '-' : '+', minutes / 60, minutes % 60);
  return out + text;
}

std::optional<DateTimeOffset> DateTimeOffset::Parse(std::string_view s) {
  using namespace std::chrono;
  int y, mo, d, h, mi, sec;
  // The length is tested before the first direct index; 19 characters reach to the end of the
  // seconds.
  if (!Digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
      !Digits(s, 8, 2, d) || (s[10] != 'T' && s[10] != ' ') || !Digits(s, 11, 2, h) || s[13] != ':' ||
      !Digits(s, 14, 2, mi) || s[16] != ':' || !Digits(s, 17, 2, sec)) {
    return std::nullopt;
  }
  year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // ok() refuses days such as 30 February. A leap second written as 60 is refused too.
  if (!ymd.ok() || h > 23 || mi > 59 || sec > 59) return std::nullopt;
  std::size_t at = 19;
  milliseconds fraction{0};
  if (at < s.size() && s[at] == '.') {
    int scale = 100;
    ++at;
    std::size_t start = at;
    for (; at < s.size() && s[at] >= '0' && s[at] <= '9'; ++at) {
      // Each digit weighs a tenth of the one before: ".1234" adds 100, 20 and 3, then 0, since
      // scale has reached zero. Further digits are cut off, not rounded.
      fraction += milliseconds((s[at] - '0') * scale);
      scale /= 10;
    }
    if (at == start) return std::nullopt;
  }
  minutes offset{0};
  if (at < s.size() && (s[at] == 'Z' || s[at] == 'z')) {
    ++at;
  } else if (at < s.size() && (s[at] == '+' || s[at] == '-')) {
    int oh, om;
    if (!Digits(s, at + 1, 2, oh) || at + 3 >= s.size() || s[at + 3] != ':' || !Digits(s, at + 4, 2, om) || oh > 23 ||
        om > 59) {
      return std::nullopt;
    }
    offset = minutes(oh * 60 + om) * (s[at] == '-' ? -1 : 1);
    at += 6;
  } else {
    return std::nullopt;
  }
  if (at != s.size()) return std::nullopt;
  auto local = sys_days{ymd} + hours(h) + minutes(mi) + seconds(sec) + fraction;
  DateTimeOffset out;
  // 14:30 written with +02:00 has an offset of 120 minutes and is stored as 12:30 UTC.
  out.Utc = local - offset;
  out.Offset = offset;
  return out;
}

}  // namespace Parlen
