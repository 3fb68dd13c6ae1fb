/*
 * Serves calendars from a map that the test fills; Init follows its script, and a fetch succeeds
 * without adding anything to the map.
 */
#pragma once

#include <optional>
#include <string>

#include "framework/services/IParlenLiveOpsCalendar.h"
#include "tests/support/services/ScriptedStep.h"

namespace duz::test {

class FakeParlenLiveOpsCalendar : public RuzaduVaved::Framework::Backend::IParlenLiveOpsCalendar,
                                  public RecordingDouble {
 public:
  using RecordingDouble::RecordingDouble;
  StepScript init;
  CalendarMap calendars;

  engine::Task<> Init() override {
    Record("ParlenLiveOpsCalendar.Init");
    return ScriptedTask(init, "ParlenLiveOpsCalendar.Init");
  }
  engine::Task<bool> FetchCalendar(std::optional<std::string> id, engine::CancellationToken) override {
    // A fetch without an id is recorded with nothing after the trailing space.
    Record("ParlenLiveOpsCalendar.FetchCalendar " + id.value_or(""));
    return ScriptedTask<bool>({}, "FetchCalendar", true);
  }
  const CalendarMap& Calendars() override { return calendars; }
  // `out` is written only on a hit; for an unknown id it keeps its old value.
  bool TryGetCalendarById(const std::string& id, RuzaduVaved::Framework::Backend::CalendarData& out) override {
    auto it = calendars.find(id);
    if (it == calendars.end()) return false;
    out = it->second;
    return true;
  }
};

}  // namespace duz::test
