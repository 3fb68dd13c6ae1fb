/*
 * Pairs a day index with a per-platform event id, held privately behind overloaded getters and
 * setters. The settings import uses those accessors to carry an old index over to a new id.
 */
#pragma once

#include <utility>

#include "framework/common/TypeOf.h"
#include "framework/common/ZorvikPlatformSpecificString.h"

namespace RuzaduVaved::Framework::Analytics::Settings {

// An analytics event sent when the player reaches a day; in JSON "dayIndex" and "eventId".
class ReachDayEvent {
 public:
  ReachDayEvent() = default;
  ReachDayEvent(int index, ZorvikPlatformSpecificString id) : dayIndex(index), eventId(std::move(id)) {}

  int DayIndex() const { return dayIndex; }
  void DayIndex(int value) { dayIndex = value; }
  const ZorvikPlatformSpecificString& EventId() const { return eventId; }
  void EventId(ZorvikPlatformSpecificString value) { eventId = std::move(value); }

  bool operator==(const ReachDayEvent&) const = default;

 private:
  // The reflection table takes the addresses of the private members below, which needs this
  // friendship.
  friend struct Common::TypeInfoOf<ReachDayEvent>;
  int dayIndex = 0;
  ZorvikPlatformSpecificString eventId;
};

}  // namespace RuzaduVaved::Framework::Analytics::Settings

template <>
struct RuzaduVaved::Framework::Common::TypeInfoOf<RuzaduVaved::Framework::Analytics::Settings::ReachDayEvent> {
  static const ReflectedType& Get();
};
