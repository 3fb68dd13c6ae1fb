/*
 * Checks the text forms of time spans and the sign of the time remaining. One table holds the
 * expected result of five formats for each span, so a row shows how they differ. The date test
 * replaces the global wall clock with a fixed moment, which makes exact comparison possible.
 */
#include "core/utilities/TimeSpanExtensions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "core/utilities/DateTimeExtensions.h"
#include "engine/core/WallClock.h"

namespace {

using namespace std::chrono_literals;
using RuzaduVaved::TimeSpan;
using RuzaduVaved::TimeSpanExtensions;

struct Case {
  TimeSpan span;
  const char* longText;
  const char* shortText;
  const char* single;
  const char* singleShort;
  const char* colon;
};

TEST(TimeSpanExtensions, TextsOfSpans) {
  // The two-part forms show the largest unit and the one below it, even when that is zero: 48h +
  // 30s reads "2d 0hr" and drops the seconds. The colon form counts total minutes without padding,
  // so 36 hours become 36 * 60 = 2160 and the text is "2160:0".
  const std::vector<Case> cases = {
      {0s, "0sec", "0s", "0 seconds", "0", "0:0"},
      {1s, "1sec", "1s", "1 seconds", "1s", "0:1"},
      {59s, "59sec", "59s", "59 seconds", "59s", "0:59"},
      {65s, "1min 5sec", "1m 5s", "1 minute", "1m", "1:5"},
      {90s, "1min 30sec", "1m 30s", "1 minute", "1m", "1:30"},
      {2h + 1min, "2hr 1min", "2h 1m", "2 hours", "2h", "121:0"},
      {1h, "1hr 0min", "1h 0m", "1 hour", "1h", "60:0"},
      {24h + 12h, "1d 12hr", "1d 12h", "1 day", "1d", "2160:0"},
      {48h + 30s, "2d 0hr", "2d 0h", "2 days", "2d", "2880:30"},
      {-90s, "-30sec", "-30s", "-30 seconds", "-1m", "-1:-30"},
  };
  for (const auto& c : cases) {
    // Used just to label a failing row.
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(c.span).count();
    EXPECT_EQ(TimeSpanExtensions::TimeFormat(c.span), c.longText) << seconds;
    EXPECT_EQ(TimeSpanExtensions::TimeFormat(c.span, true), c.shortText) << seconds;
    EXPECT_EQ(TimeSpanExtensions::TimeFormatSingleElement(c.span), c.single) << seconds;
    EXPECT_EQ(TimeSpanExtensions::TimeFormatSingleElementShort(c.span), c.singleShort) << seconds;
    EXPECT_EQ(TimeSpanExtensions::ShortTimeFormatColon(c.span), c.colon) << seconds;
  }
}

TEST(DateTimeExtensions, TimeRemainingIsPositiveForThePast) {
  auto now = engine::WallClock::TimePoint(std::chrono::hours(500000));
  engine::WallClock::SetOverride(now);
  // The result is the current time minus the argument, so a moment five minutes ago gives +5min
  // and one an hour ahead gives -1h.
  EXPECT_EQ(RuzaduVaved::DateTimeExtensions::TimeRemaining(now - 5min), TimeSpan(5min));
  EXPECT_EQ(RuzaduVaved::DateTimeExtensions::TimeRemaining(now + 1h), TimeSpan(-1h));
  // The override is global, so it is lifted before other tests read the clock. The checks above do
  // not abort on failure, which means this line is still reached.
  engine::WallClock::SetOverride(std::nullopt);
}

}  // namespace
