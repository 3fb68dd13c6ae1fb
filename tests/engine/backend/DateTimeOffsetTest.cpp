/*
 * Checks that ISO times are parsed to the right instant, written back with their own offset, and
 * rejected when malformed.
 */
#include <gtest/gtest.h>

#include "engine/backend/DateTimeOffset.h"

namespace {

using Parlen::DateTimeOffset;

TEST(DateTimeOffset, ReadsAndWritesIsoTimesWithTheirOffset) {
  struct Case {
    const char* text;
    std::int64_t unixMs;
    const char* written;
  };
  // 23:30 at +02:00 is 21:30 UTC, hence 1709242200000. The third case shows that a fraction counts
  // in the milliseconds but is not written back.
  const Case cases[] = {
      {"1970-01-01T00:00:00Z", 0, "1970-01-01T00:00:00Z"},
      {"2024-02-29T23:30:00+02:00", 1709242200000, "2024-02-29T23:30:00+02:00"},
      {"2024-03-01T00:15:00.250-05:30", 1709271900250, "2024-03-01T00:15:00-05:30"},
      {"1969-12-31T23:59:59Z", -1000, "1969-12-31T23:59:59Z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = DateTimeOffset::Parse(c.text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ToUnixMilliseconds(), c.unixMs);
    EXPECT_EQ(parsed->ToString(), c.written);
  }
  // An impossible date, hour 24, a missing offset, trailing text and one-digit fields are all
  // refused, not repaired.
  for (const char* bad : {"", "2024-02-30T00:00:00Z", "2024-01-01T24:00:00Z", "2024-01-01T00:00:00",
                          "2024-01-01T00:00:00+2:00", "2024-01-01T00:00:00Zjunk", "2024-1-01T00:00:00Z"}) {
    EXPECT_FALSE(DateTimeOffset::Parse(bad)) << bad;
  }
  EXPECT_FALSE(DateTimeOffset{}.IsSet());
}

}  // namespace
