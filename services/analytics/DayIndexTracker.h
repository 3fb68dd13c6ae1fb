#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "framework/settings/ReachDayEvent.h"

namespace RuzaduVaved::Framework::Settings {
class ZorvikFrameworkSettings;
}

namespace RuzaduVaved::Framework::Analytics {

// Which configured reach-day events are due in this run: those of exactly today's day index
// since the first open that this install has not sent yet.
class DayIndexTracker {
 public:
  using ReachDayEvent = Analytics::Settings::ReachDayEvent;

  void Construct(Framework::Settings::ZorvikFrameworkSettings* settings) { this->settings = settings; }

  // The due events, each marked as sent; nothing without the list or a first-open time.
  std::optional<std::vector<ReachDayEvent>> Initialize();
  // Today's day index as the last Initialize worked it out.
  int DayIndex() const { return dayIndex; }
  // Zero and false when the first-open time is missing, no number or outside the calendar.
  static bool TryGetTimeAfterFirstOpen(std::chrono::system_clock::duration& time);
  static void SetEventSend(int dayIndex, const ZorvikPlatformSpecificString& eventId);
  static bool HasEventSent(int dayIndex, const ZorvikPlatformSpecificString& eventId);

 private:
  Framework::Settings::ZorvikFrameworkSettings* settings = nullptr;
  int dayIndex = 0;
};

}  // namespace RuzaduVaved::Framework::Analytics
