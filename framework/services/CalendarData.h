#pragma once

#include <string>
#include <vector>

#include "framework/services/EventData.h"

namespace RuzaduVaved::Framework::Backend {

// One live-operations calendar with its events.
struct CalendarData {
  std::string calendarId;
  std::string calendarName;
  std::vector<EventData> events;
};

}  // namespace RuzaduVaved::Framework::Backend
