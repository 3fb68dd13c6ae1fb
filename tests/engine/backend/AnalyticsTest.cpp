/*
 * Follows analytics events from logging to the test server. Logged events wait in a queue, pumping
 * sends them as a batch, and they leave the queue once delivered. Events that could not be sent
 * are stored in a file and go out in a later run. An Analytics object needs an open session, so
 * the server is started and the session opened first.
 */
#include <gtest/gtest.h>

#include "engine/backend/Analytics.h"
#include "tests/engine/backend/BackendFixture.h"

namespace {

using Parlen::Analytics;

class AnalyticsTest : public duz::test::BackendFixture {
 protected:
  std::vector<nlohmann::ordered_json> Delivered(backend_server::BackendServer& server) {
    return server.WithState([](auto& s) { return s.AnalyticsEvents(); });
  }
};

TEST_F(AnalyticsTest, EventsGoOutTogetherWithTheirParameters) {
  auto& server = StartServer();
  auto session = OpenSession();
  Analytics analytics(*session);
  analytics.Log("screen_changed", {{"screen_name", "Home"}, {"up.level", 3}});
  analytics.Log("level_start");
  analytics.LogPostInstallEvent("first_open");
  // Logging only queues; nothing has been pumped yet.
  EXPECT_EQ(Analytics::PendingEventCount(), 3u);

  ASSERT_TRUE(PumpUntil([&] { return Delivered(server).size() == 3; }));
  // Waited for separately, because the server holds the events before the client has handled its
  // reply.
  ASSERT_TRUE(PumpUntil([] { return Analytics::PendingEventCount() == 0; }));
  auto events = Delivered(server);
  EXPECT_EQ(events[0]["player"], session->GetCurrentPlayer().Id);
  EXPECT_EQ(events[0]["event"]["name"], "screen_changed");
  // Comparing the dumped text checks the order of the parameters as well as their values.
  EXPECT_EQ(events[0]["event"]["params"].dump(), R"({"screen_name":"Home","up.level":3})");
  EXPECT_EQ(events[1]["event"]["name"], "level_start");
  EXPECT_EQ(events[2]["event"]["postInstall"], true);
  int batches = 0;
  // Each matching request adds one, so a total of 1 means that the three events travelled
  // together.
  for (auto& r : server.Requests()) batches += r.path == "/v1/analytics/events";
  EXPECT_EQ(batches, 1);
}

TEST_F(AnalyticsTest, EventsLoggedWhileTheServerIsDownAreDeliveredInALaterRun) {
  std::string dataDir;
  {
    auto& server = StartServer();
    auto session = OpenSession();
    // Stopped only after the session is open, since opening one needs the server.
    server.Stop();
    Analytics analytics(*session);
    analytics.Log("a", {{"n", 1}});
    analytics.Log("b");
    analytics.Log("c");
    Pump(50);  // sending fails: the server is gone
    EXPECT_EQ(Analytics::PendingEventCount(), 3u);
  }
  Parlen::Application::Shutdown();  // the game quits with the events undelivered
  auto stored = nlohmann::json::parse(*engine::Files::ReadText(ClientPath("analytics-queue.json")));
  EXPECT_EQ(stored["events"].size(), 3u);

  auto& server = StartServer();  // the next run, the back-end back (same players)
  auto session = OpenSession(/*restore=*/true);
  Analytics analytics(*session);
  ASSERT_TRUE(PumpUntil([&] { return Delivered(server).size() == 3; }));
  ASSERT_TRUE(PumpUntil([] { return Analytics::PendingEventCount() == 0; }));
  // Keeps pumping after the queue is empty, so that a second delivery of the same events would
  // show up in the count.
  Pump(50);
  auto events = Delivered(server);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]["event"]["name"], "a");
  EXPECT_EQ(events[0]["event"]["params"]["n"], 1);
  EXPECT_EQ(events[2]["event"]["name"], "c");
  // The stored file must be emptied too, or the next run would send the events again.
  stored = nlohmann::json::parse(*engine::Files::ReadText(ClientPath("analytics-queue.json")));
  EXPECT_TRUE(stored["events"].empty());
}

TEST_F(AnalyticsTest, AnUnreadableQueueFileIsKeptAsideNotOverwritten) {
  Parlen::Application::Initialize();
  // Written before the session and the Analytics object exist, so the bad file is already there
  // when the queue is loaded.
  ASSERT_EQ(engine::Files::WriteText(ClientPath("analytics-queue.json"), "{not json"), "");
  auto& server = StartServer();
  auto session = OpenSession();
  Analytics analytics(*session);
  analytics.Log("after");
  ASSERT_TRUE(PumpUntil([&] { return Delivered(server).size() == 1; }));
  // The old contents survive under the new name, and the event logged afterwards was still
  // delivered.
  EXPECT_EQ(engine::Files::ReadText(ClientPath("analytics-queue.json.corrupt")), "{not json");
  EXPECT_TRUE(ctx_.log().Has("cannot be read", true));
}

}  // namespace
