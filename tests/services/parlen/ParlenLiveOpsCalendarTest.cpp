/*
 * Tests the calendar service from the request it sends to the calendars it keeps. Fetch runs one
 * request to its end, CalendarRequests shows what the server received, and PlayerPrefs shows what
 * was cached. A fetch needs the token of an open session, and its answer is stored under the
 * calendar's id, so calendars add up over several fetches. One test replaces the back-end with a
 * small HTTP server to get an answer that the local back-end is not asked for elsewhere: an error
 * status with a well-formed calendar as its body.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "engine/platform/PlayerPrefs.h"
#include "services/parlen/ParlenLiveOpsCalendar.h"
#include "tests/services/parlen/ParlenFixture.h"

namespace {

using RuzaduVaved::Framework::Backend::CalendarData;
using RuzaduVaved::Framework::Backend::ParlenLiveOpsCalendar;

class ParlenLiveOpsCalendarTest : public duz::test::ParlenFixture {
 protected:
  ParlenLiveOpsCalendar* Calendar() { return Resolve<ParlenLiveOpsCalendar>(); }
  bool Fetch(std::optional<std::string> id = std::nullopt) { return Await(Calendar()->FetchCalendar(std::move(id), {})); }
  std::vector<backend_server::RecordedRequest> CalendarRequests() {
    std::vector<backend_server::RecordedRequest> out;
    for (auto& r : server_->Requests()) {
      // The server also records the requests that open the session, so they are filtered out
      // before a test counts or indexes the list.
      if (r.path.starts_with("/eventcalendar/")) out.push_back(r);
    }
    return out;
  }
};

TEST_F(ParlenLiveOpsCalendarTest, TheRequestIsAnEmptyPostWithTheTokenAndTheAppEnvironment) {
  StartServer();
  StartSession();
  EXPECT_TRUE(Fetch());
  EXPECT_TRUE(Fetch("summer"));
  auto requests = CalendarRequests();
  ASSERT_EQ(requests.size(), 2u);
  std::string player = SessionService()->Session()->GetCurrentPlayer().Id;
  EXPECT_EQ(requests[0].method, "POST");
  // The "game" in the path is the clientId that the fixture's SetUp puts into the settings.
  EXPECT_EQ(requests[0].target, "/eventcalendar/1/apps/game/players/" + player + "/events");
  EXPECT_EQ(requests[1].target, "/eventcalendar/1/apps/game/players/" + player + "/events?defaultCalendarId=summer");
  EXPECT_EQ(requests[0].bodySize, 0u);
  EXPECT_EQ(requests[0].Header("content-type"), "application/json");
  EXPECT_EQ(requests[0].Header("quellon-access-token"), SessionService()->Session()->GetAccessToken().Token);
  EXPECT_EQ(requests[0].Header("quellon-app-env"), "test");
  EXPECT_TRUE(Calendar()->IsFetched());
}

TEST_F(ParlenLiveOpsCalendarTest, FetchedCalendarsAreKeptByIdAndANewInstanceReadsThemFromTheCache) {
  StartServer();
  StartSession();
  ASSERT_TRUE(Fetch());
  ASSERT_TRUE(Fetch("summer"));
  // Made directly and not by the container, so it shares no memory with the instance that fetched
  // and can know the calendars only from the cache.
  ParlenLiveOpsCalendar later(SessionService(), &settings_);
  CalendarData summer;
  ASSERT_TRUE(later.TryGetCalendarById("summer", summer));
  EXPECT_EQ(summer.calendarName, "Summer");
  ASSERT_EQ(summer.events.size(), 1u);
  EXPECT_EQ(summer.events[0].name, "Cup");
  EXPECT_EQ(summer.events[0].config.dump(), R"({"k":1})");
  EXPECT_EQ(later.Calendars().size(), 2u);
  // Calendars read from the cache do not count as fetched.
  EXPECT_FALSE(later.IsFetched());
}

TEST_F(ParlenLiveOpsCalendarTest, ACorruptCacheStartsEmptyAndIsWrittenAnew) {
  // The text is valid JSON, but events is a number where a list belongs, so reading fails at the
  // calendar's shape and not in the parser.
  engine::PlayerPrefs::SetString(ParlenLiveOpsCalendar::kCacheKey, R"({"season": {"events": 5}})");
  EXPECT_TRUE(Calendar()->Calendars().empty());
  EXPECT_TRUE(ctx_.log().Has("Calendar data get exception: ", true));
  EXPECT_EQ(engine::PlayerPrefs::GetString(ParlenLiveOpsCalendar::kCacheKey), "{}");
}

TEST_F(ParlenLiveOpsCalendarTest, WithoutATokenNothingIsAskedAndAFailedRequestStoresNothing) {
  auto& server = StartServer();
  // The server is up but no session was started, so the missing token alone stops the fetch.
  EXPECT_FALSE(Fetch());
  EXPECT_TRUE(CalendarRequests().empty());

  StartSession();
  ASSERT_TRUE(Fetch("summer"));
  std::string before = engine::PlayerPrefs::GetString(ParlenLiveOpsCalendar::kCacheKey);
  // The faults begin after one good fetch, so there is a cached calendar that the failed one could
  // have damaged.
  server.SetFaults({0, 0.0, 1.0, 0.0});
  EXPECT_FALSE(Fetch("summer"));
  EXPECT_EQ(engine::PlayerPrefs::GetString(ParlenLiveOpsCalendar::kCacheKey), before);
  EXPECT_TRUE(ctx_.log().Has("Something went wrong: ", true));
}

TEST_F(ParlenLiveOpsCalendarTest, AnErrorAnswerThatReadsAsACalendarIsNotStored) {
  // A back-end that opens sessions and answers the calendar with 500 and a calendar's body.
  httplib::Server fake;
  fake.Post("/v1/session/register", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"playerId": "p1", "accountId": "a1", "accessToken": "t1", "expiresIn": 3600,
                        "refreshToken": "r1", "appEnv": "test", "profileFields": {}})",
                    "application/json");
  });
  // The p1 in this path is the playerId from the session answer above. The two must match or the
  // request finds no handler.
  fake.Post(R"(/eventcalendar/1/apps/game/players/p1/events)", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content(R"({"calendarId": "summer", "calendarName": "Broken", "events": []})", "application/json");
  });
  // The port is bound before the thread starts, so its number is known when the client's address
  // is set.
  int port = fake.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { fake.listen_after_bind(); });
  Parlen::Application::SetServerUrl("http://127.0.0.1:" + std::to_string(port));
  // SetUp started the client before this address was set, so it is restarted here.
  NewRun();
  StartSession();
  EXPECT_FALSE(Fetch());
  EXPECT_TRUE(Calendar()->Calendars().empty());
  // The default "none" comes back only when the key is missing, which shows that not even an empty
  // "{}" was written.
  EXPECT_EQ(engine::PlayerPrefs::GetString(ParlenLiveOpsCalendar::kCacheKey, "none"), "none");
  // The body did arrive and was logged, so the calendar was refused because of its status and not
  // because the answer was lost.
  EXPECT_TRUE(ctx_.log().Has(R"(Got Result From Server : {"calendarId": "summer")", true));
  // The client's kept-alive connections would hold the server's stop for their time-out.
  Parlen::Application::Shutdown();
  // Stopping makes listen_after_bind return, which lets the join finish. A std::thread destroyed
  // while still joinable would end the whole test program.
  fake.stop();
  serving.join();
}

TEST_F(ParlenLiveOpsCalendarTest, IdsArePercentEncodedInThePathAndTheQuery) {
  StartServer();
  StartSession();
  std::vector<std::string> problems;
  // The id changes after the session is open, so the session is still registered under the plain
  // one.
  ASSERT_TRUE(settings_.ReadJson(R"({"clientId": "game 1&b"})", problems));
  (void)Fetch("summer fun&x=1");
  auto requests = CalendarRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].target.starts_with("/eventcalendar/1/apps/game%201%26b/players/"));
  // Left as it is, the & would end the calendar id at "summer fun" and turn x=1 into a second
  // query parameter.
  EXPECT_TRUE(requests[0].target.ends_with("/events?defaultCalendarId=summer%20fun%26x%3D1"));
}

TEST_F(ParlenLiveOpsCalendarTest, InitNeverFailsAndLogsHowLongTheFetchTook) {
  StartServer();
  StartSession();
  // Await reports an exception from the task as a test failure, so this line also checks that Init
  // does not throw.
  Await(Calendar()->Init());
  EXPECT_TRUE(ctx_.log().Has("Fetch Duration: ", true));
  EXPECT_EQ(Calendar()->Calendars().count("default"), 1u);
}

}  // namespace
