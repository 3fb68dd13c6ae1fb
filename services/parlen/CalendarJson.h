#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/services/CalendarData.h"

namespace RuzaduVaved::Framework::Backend {

// The JSON form of calendars: members named exactly as the fields. Reading is strict about the
// kinds of the members it finds (missing ones keep their defaults) and throws on a misfit.
class CalendarJson {
 public:
  using CalendarMap = std::map<std::string, CalendarData>;

  static nlohmann::ordered_json ToJson(const EventData& event);
  static nlohmann::ordered_json ToJson(const CalendarData& calendar);
  // An object of calendar ids and calendars.
  static nlohmann::ordered_json ToJson(const CalendarMap& calendars);

  static EventData EventFromJson(const nlohmann::ordered_json& json);
  static CalendarData CalendarFromJson(const nlohmann::ordered_json& json);
  static CalendarMap MapFromJson(const nlohmann::ordered_json& json);
};

}  // namespace RuzaduVaved::Framework::Backend
