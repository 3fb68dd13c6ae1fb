/*
 * Converts events, calendars and whole calendar maps to ordered JSON and back. Both directions go
 * level by level: a map through its calendars, a calendar through its events. Reading starts from
 * a default-constructed struct and fills it through ReadText and ReadInt. The first misfit throws
 * std::invalid_argument out through the outer levels, so a caller gets a complete result or none.
 */
#include "services/parlen/CalendarJson.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace RuzaduVaved::Framework::Backend {

namespace {
using Json = nlohmann::ordered_json;

const Json& Object(const Json& json, const char* what) {
  if (!json.is_object()) throw std::invalid_argument(std::string(what) + " is no JSON object");
  return json;
}

void ReadText(const Json& json, const char* name, std::string& out) {
  auto it = json.find(name);
  // An explicit null counts as missing, so `out` keeps the value it came with.
  if (it == json.end() || it->is_null()) return;
  if (!it->is_string()) throw std::invalid_argument(std::string("\"") + name + "\" is no text");
  out = it->get<std::string>();
}

void ReadInt(const Json& json, const char* name, std::int32_t& out) {
  auto it = json.find(name);
  if (it == json.end() || it->is_null()) return;
  if (!it->is_number_integer()) throw std::invalid_argument(std::string("\"") + name + "\" is no whole number");
  auto value = it->get<std::int64_t>();
  // An unsigned number above the int64 range would wrap in the signed read: 18446744073709551615
  // would become -1 and pass the range test. Setting INT64_MAX makes the test below refuse it.
  if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)) value = INT64_MAX;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    throw std::invalid_argument(std::string("\"") + name + "\" is out of range");
  }
  out = static_cast<std::int32_t>(value);
}
}  // namespace

Json CalendarJson::ToJson(const EventData& e) {
  return Json{{"id", e.id},
              {"name", e.name},
              {"templateId", e.templateId},
              {"config", e.config},
              {"startDateSec", e.startDateSec},
              {"endDateSec", e.endDateSec},
              {"templateVersion", e.templateVersion},
              {"templateTypeId", e.templateTypeId},
              {"templateTypeName", e.templateTypeName}};
}

Json CalendarJson::ToJson(const CalendarData& calendar) {
  // Starts as an array, not a null value, so a calendar without events is written as [].
  Json events = Json::array();
  for (const auto& e : calendar.events) events.push_back(ToJson(e));
  return Json{{"calendarId", calendar.calendarId}, {"calendarName", calendar.calendarName}, {"events", events}};
}

Json CalendarJson::ToJson(const CalendarMap& calendars) {
  Json out = Json::object();
  for (const auto& [id, calendar] : calendars) out[id] = ToJson(calendar);
  return out;
}

EventData CalendarJson::EventFromJson(const Json& json) {
  // Needed because find() on a JSON value that is no object just finds nothing: a number or a list
  // would otherwise read as an event full of defaults.
  Object(json, "an event");
  EventData e;
  ReadText(json, "id", e.id);
  ReadText(json, "name", e.name);
  ReadText(json, "templateId", e.templateId);
  // No kind check here, and an explicit null is assigned too, unlike with the other members.
  if (auto it = json.find("config"); it != json.end()) e.config = *it;
  ReadInt(json, "startDateSec", e.startDateSec);
  ReadInt(json, "endDateSec", e.endDateSec);
  ReadInt(json, "templateVersion", e.templateVersion);
  ReadText(json, "templateTypeId", e.templateTypeId);
  ReadText(json, "templateTypeName", e.templateTypeName);
  return e;
}

CalendarData CalendarJson::CalendarFromJson(const Json& json) {
  Object(json, "a calendar");
  CalendarData calendar;
  ReadText(json, "calendarId", calendar.calendarId);
  ReadText(json, "calendarName", calendar.calendarName);
  if (auto it = json.find("events"); it != json.end() && !it->is_null()) {
    if (!it->is_array()) throw std::invalid_argument("\"events\" is no list");
    for (const auto& e : *it) calendar.events.push_back(EventFromJson(e));
  }
  return calendar;
}

CalendarJson::CalendarMap CalendarJson::MapFromJson(const Json& json) {
  Object(json, "the calendars");
  CalendarMap calendars;
  // The key is the member name of the outer object. It is not compared with the calendarId inside,
  // which is kept as it stands.
  for (const auto& [id, calendar] : json.items()) calendars[id] = CalendarFromJson(calendar);
  return calendars;
}

}  // namespace RuzaduVaved::Framework::Backend
