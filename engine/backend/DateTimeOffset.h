#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Parlen {

// A moment with the offset from UTC it was written in, to the millisecond (which reaches
// far past the year 9999, unlike the clock's own nanoseconds). The default value (the Unix
// epoch, offset zero) stands for "not set".
struct DateTimeOffset {
  using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

  TimePoint Utc{};
  std::chrono::minutes Offset{0};

  bool operator==(const DateTimeOffset& other) const { return Utc == other.Utc && Offset == other.Offset; }
  bool IsSet() const { return Utc != TimePoint{}; }

  static DateTimeOffset FromUnixMilliseconds(std::int64_t milliseconds);
  std::int64_t ToUnixMilliseconds() const;
  // ISO 8601 in its own offset: "2024-05-01T14:30:00+02:00", "...Z" at offset zero.
  std::string ToString() const;
  // Reads "YYYY-MM-DDTHH:MM:SS", optional fraction, then "Z" or "+HH:MM"/"-HH:MM".
  static std::optional<DateTimeOffset> Parse(std::string_view text);
};

}  // namespace Parlen
