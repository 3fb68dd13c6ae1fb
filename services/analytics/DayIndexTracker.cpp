/*
 * Works out how many whole days have passed since the first open and picks the configured events
 * of exactly that day that have no mark in PlayerPrefs yet. Construct has to supply the settings
 * first. Initialize marks the events it returns by itself, so a caller that drops the result does
 * not get them again.
 */
#include "services/analytics/DayIndexTracker.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/facade/ZorvikFramework.h"
#include "framework/settings/ZorvikFrameworkSettings.h"

namespace RuzaduVaved::Framework::Analytics {

namespace {
std::string Key(int dayIndex, const ZorvikPlatformSpecificString& eventId) {
  // An id without a value leaves the part after the dash empty, so day 3 gives "3-".
  return engine::Format::Apply("{0}-{1}", dayIndex, eventId.Value().value_or(""));
}
}  // namespace

bool DayIndexTracker::TryGetTimeAfterFirstOpen(std::chrono::system_clock::duration& time) {
  return ZorvikFramework::TryGetTimeAfterFirstOpen(time);
}

std::optional<std::vector<DayIndexTracker::ReachDayEvent>> DayIndexTracker::Initialize() {
  std::chrono::system_clock::duration elapsed{};
  if (!settings || !TryGetTimeAfterFirstOpen(elapsed)) return std::nullopt;
  double days = std::chrono::duration<double, std::ratio<86400>>(elapsed).count();
  // Floor counts a day only once it is full: 47 hours are about 1.96 days and give index 1.
  dayIndex = static_cast<int>(std::floor(days));
  std::vector<ReachDayEvent> due;
  for (const ReachDayEvent& event : settings->ReachDayEvents) {
    if (event.DayIndex() != dayIndex || HasEventSent(event.DayIndex(), event.EventId())) continue;
    due.push_back(event);
  }
  // Marking waits until the list is complete, so two settings entries with the same day and id are
  // both returned.
  for (const ReachDayEvent& event : due) SetEventSend(event.DayIndex(), event.EventId());
  return due;
}

void DayIndexTracker::SetEventSend(int dayIndex, const ZorvikPlatformSpecificString& eventId) {
  engine::PlayerPrefs::SetInt(Key(dayIndex, eventId), 1);
}

bool DayIndexTracker::HasEventSent(int dayIndex, const ZorvikPlatformSpecificString& eventId) {
  return engine::PlayerPrefs::HasKey(Key(dayIndex, eventId));
}

}  // namespace RuzaduVaved::Framework::Analytics
