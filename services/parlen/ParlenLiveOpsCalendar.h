#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/di/IDisposable.h"
#include "framework/services/IParlenLiveOpsCalendar.h"

namespace RuzaduVaved::Framework::Settings {
class ZorvikFrameworkSettings;
}

namespace RuzaduVaved::Framework::Backend {

class ParlenSessionService;

// The player's live-operations calendars, fetched with a plain HTTP request and kept by id, in
// the preferences too, so that lookups work before or without a fetch. Only an answer of a
// request that succeeded is stored.
class ParlenLiveOpsCalendar : public IParlenLiveOpsCalendar, public engine::IDisposable {
 public:
  using Interfaces = std::tuple<IParlenLiveOpsCalendar, engine::IDisposable>;
  using ConstructorArgs = std::tuple<ParlenSessionService*, Settings::ZorvikFrameworkSettings*>;
  static inline const std::string TAG = "ParlenLiveOpsCalendar";
  static constexpr const char* kCacheKey = "ParlenLiveOpsCalendar.Cache.save";
  static constexpr float kInitTimeoutSeconds = 5.0f;

  ParlenLiveOpsCalendar(ParlenSessionService* sessionService, Settings::ZorvikFrameworkSettings* settings)
      : sessionService(sessionService), settings(settings) {}

  engine::Task<> Init() override;
  // False without a session (and no request), when the request fails or is cancelled.
  engine::Task<bool> FetchCalendar(std::optional<std::string> calendarId,
                                   engine::CancellationToken cancellationToken) override;
  const CalendarMap& Calendars() override;
  bool TryGetCalendarById(const std::string& calendarId, CalendarData& calendarData) override;
  bool IsFetched() const { return isFetched; }
  void Dispose() override {}

  // The request's address for the calendar (all of it when none is named).
  std::optional<std::string> RequestUrl(const std::optional<std::string>& calendarId) const;

 private:
  void Store();

  ParlenSessionService* sessionService;
  Settings::ZorvikFrameworkSettings* settings;
  std::optional<CalendarMap> calendars;
  bool isFetched = false;
};

}  // namespace RuzaduVaved::Framework::Backend
