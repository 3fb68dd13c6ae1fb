/*
 * Fetches a player's calendar over HTTP and keeps the results in a map by id, mirrored as JSON
 * text in the preferences. The map is read from there on first use, so lookups also work before a
 * fetch. A fetch builds its address from the session and the settings, waits frame by frame, then
 * parses the answer, puts it in the map and stores the whole map again. Failures inside a fetch
 * are logged and become false. The start-up fetch goes through the same path under a time limit.
 */
#include "services/parlen/ParlenLiveOpsCalendar.h"

#include <exception>
#include <stdexcept>

#include "engine/async/Combinators.h"
#include "engine/async/Waits.h"
#include "engine/backend/Session.h"
#include "engine/backend/WebRequest.h"
#include "engine/core/Invariant.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/common/ZorvikLog.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "services/parlen/CalendarJson.h"
#include "services/parlen/ParlenSessionService.h"

namespace RuzaduVaved::Framework::Backend {

namespace {
using Common::ZorvikLog;
}

const IParlenLiveOpsCalendar::CalendarMap& ParlenLiveOpsCalendar::Calendars() {
  // The preferences are parsed once; later calls return the map in memory.
  if (calendars) return *calendars;
  std::string text = engine::PlayerPrefs::GetString(kCacheKey, "{}");
  try {
    calendars = CalendarJson::MapFromJson(nlohmann::ordered_json::parse(text));
  } catch (const std::exception& e) {
    ZorvikLog::LogW(TAG, std::string("Calendar data get exception: ") + e.what());
    // Unreadable text is replaced by an empty map and saved at once, so the next start does not
    // parse the same text again.
    calendars = CalendarMap();
    Store();
    engine::PlayerPrefs::Save();
  }
  return *calendars;
}

// On a miss calendarData keeps what the caller had in it.
bool ParlenLiveOpsCalendar::TryGetCalendarById(const std::string& calendarId, CalendarData& calendarData) {
  const CalendarMap& map = Calendars();
  auto it = map.find(calendarId);
  if (it == map.end()) return false;
  calendarData = it->second;
  return true;
}

// Sets the text without calling Save; a caller that wants it written out at that moment calls Save
// itself.
void ParlenLiveOpsCalendar::Store() {
  engine::PlayerPrefs::SetString(kCacheKey, CalendarJson::ToJson(calendars ? *calendars : CalendarMap()).dump());
}

// Client "app", player "42" and calendar "main" give the server URL followed by
// /eventcalendar/1/apps/app/players/42/events?defaultCalendarId=main. Without a calendar id the
// query part is left out.
std::optional<std::string> ParlenLiveOpsCalendar::RequestUrl(const std::optional<std::string>& calendarId) const {
  ::Parlen::Session* session = sessionService ? sessionService->Session() : nullptr;
  if (!session) return std::nullopt;
  std::string clientId = settings ? settings->ClientId().value_or("") : "";
  std::string url = session->ServerUrl() + "/eventcalendar/1/apps/" + engine::WebRequest::EscapeUrl(clientId) +
                    "/players/" + engine::WebRequest::EscapeUrl(session->GetCurrentPlayer().Id) + "/events";
  if (calendarId) url += "?defaultCalendarId=" + engine::WebRequest::EscapeUrl(*calendarId);
  return url;
}

engine::Task<bool> ParlenLiveOpsCalendar::FetchCalendar(std::optional<std::string> calendarId,
                                                        engine::CancellationToken cancellationToken) {
  ::Parlen::Session* session = sessionService ? sessionService->Session() : nullptr;
  // A session found here also means that RequestUrl below gives a value, which is dereferenced
  // without a test.
  if (!session || session->IsDisposed() || session->GetAccessToken().Token.empty()) co_return false;
  bool succeeded = false;
  std::unique_ptr<engine::WebRequest> request;
  try {
    request = engine::WebRequest::Post(*RequestUrl(calendarId));
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("Quellon-Access-Token", session->GetAccessToken().Token);
    request->SetRequestHeader("Quellon-App-Env", session->GetAppEnvironment());
    request->SendWebRequest();
    while (!request->isDone()) co_await engine::NextFrame(cancellationToken);
    succeeded = request->result() == engine::WebRequest::Result::Success;
    if (succeeded) isFetched = true;
    ZorvikLog::Log(TAG, "Got Result From Server : " + request->text());
    // An error answer must never replace a stored calendar.
    if (!succeeded) throw std::runtime_error("the request failed: " + request->error());
    CalendarData calendar = CalendarJson::CalendarFromJson(nlohmann::ordered_json::parse(request->text()));
    // The id is the map key. Throwing here ends in false and leaves the map and the stored text as
    // they were.
    if (calendar.calendarId.empty()) throw std::invalid_argument("the answer names no calendar");
    // Called for its effect: it fills calendars from the preferences, so the next line has a map
    // to write to and Store keeps the calendars saved earlier.
    Calendars();
    (*calendars)[calendar.calendarId] = std::move(calendar);
    Store();
  } catch (const std::exception& e) {
    // The request is null when building it threw. When the wait threw, it may still be running and
    // is stopped here.
    if (request) request->Abort();
    succeeded = false;
    ZorvikLog::LogW(TAG, std::string("Something went wrong: ") + e.what());
  }
  co_return succeeded;
}

engine::Task<> ParlenLiveOpsCalendar::Init() {
  double started = engine::Time::realtimeSinceStartupAsDouble();
  std::string failure;
  try {
    (void)co_await engine::WithTimeout(FetchCalendar(std::nullopt, {}), kInitTimeoutSeconds);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  // A fetch that gave false has still finished, so its duration is logged; the other branch is for
  // an exception that came out of the wait.
  if (failure.empty()) {
    ZorvikLog::Log(TAG, "Fetch Duration: " +
                            engine::Invariant::ToString(engine::Time::realtimeSinceStartupAsDouble() - started));
  } else {
    ZorvikLog::Log(TAG, "Parlen ParlenLiveOpsCalendar Fetch Exception. " + failure);
  }
}

}  // namespace RuzaduVaved::Framework::Backend
