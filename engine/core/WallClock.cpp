/*
 * Supplies UTC time, local time and the local offset, each taken from the system unless an
 * override is set. Both overrides live in one process-wide state behind a mutex, so a value set on
 * one thread is seen by readers on others.
 */
#include "engine/core/WallClock.h"

#include <ctime>
#include <mutex>

namespace engine {

namespace {
struct ClockState {
  std::mutex mutex;
  std::optional<WallClock::TimePoint> now;
  std::optional<std::chrono::seconds> offset;
};
ClockState& S() {
  static ClockState s;
  return s;
}
}  // namespace

WallClock::TimePoint WallClock::UtcNow() {
  std::lock_guard lock(S().mutex);
  return S().now ? *S().now : std::chrono::system_clock::now();
}

std::chrono::seconds WallClock::LocalOffset() {
  {
    std::lock_guard lock(S().mutex);
    if (S().offset) return *S().offset;
  }
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&t, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

WallClock::TimePoint WallClock::LocalNow() { return UtcNow() + LocalOffset(); }

void WallClock::SetOverride(std::optional<TimePoint> utcNow) {
  std::lock_guard lock(S().mutex);
  S().now = utcNow;
}

void WallClock::Advance(std::chrono::system_clock::duration by) {
  std::lock_guard lock(S().mutex);
  // With no override set, this pins the clock: it stays at the present time plus `by` until the
  // next change.
  S().now = (S().now ? *S().now : std::chrono::system_clock::now()) + by;
}

void WallClock::SetLocalOffsetOverride(std::optional<std::chrono::seconds> offset) {
  std::lock_guard lock(S().mutex);
  S().offset = offset;
}

}  // namespace engine
