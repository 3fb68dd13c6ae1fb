#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "framework/services/CalendarData.h"

namespace RuzaduVaved::Framework::Backend {

// The live-operations event calendar as the framework reaches it.
class IParlenLiveOpsCalendar {
 public:
  using CalendarMap = std::map<std::string, CalendarData>;

  virtual ~IParlenLiveOpsCalendar() = default;
  // The first fetch; never fails.
  virtual engine::Task<> Init() = 0;
  // True when the request succeeded.
  virtual engine::Task<bool> FetchCalendar(std::optional<std::string> calendarId,
                                           engine::CancellationToken cancellationToken) = 0;
  virtual const CalendarMap& Calendars() = 0;
  virtual bool TryGetCalendarById(const std::string& calendarId, CalendarData& calendarData) = 0;
};

}  // namespace RuzaduVaved::Framework::Backend
