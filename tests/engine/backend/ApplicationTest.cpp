/*
 * Checks the rules that the client's operations share: callbacks come from Application::Update and
 * not from inside the call, a failure ends in one error callback, and a throwing callback does not
 * stop the others. The first test runs a table of operations without a server, the second runs a
 * registration and a fetch against a server with injected faults. The last two cover exceptions in
 * callbacks and the holding back of analytics events between Suspend and Activate.
 */
#include <gtest/gtest.h>

#include "engine/backend/Analytics.h"
#include "engine/backend/AppConfiguration.h"
#include "engine/backend/Application.h"
#include "engine/backend/Assets.h"
#include "engine/backend/PlayerComm.h"
#include "engine/backend/TosDialog.h"
#include "tests/engine/backend/BackendFixture.h"

namespace {

using Parlen::AppConfiguration;
using Parlen::Session;

class ApplicationTest : public duz::test::BackendFixture {};

// The client's objects on one session, and each operation counting its callbacks.
struct Operations {
  explicit Operations(Session& session)
      : configuration(session), comm(session, {"news"}, 50), assets(session, true), terms(session, "") {}

  AppConfiguration configuration;
  Parlen::PlayerComm comm;
  Parlen::Assets assets;
  Parlen::TosDialog terms;
};

TEST_F(ApplicationTest, WithoutAServerEveryOperationFailsInTheNextUpdate) {
  // The operations report errors through different types, so each table entry translates its own
  // form of a network failure into the flag network.
  struct Counts {
    int success = 0;
    int failure = 0;
    bool network = false;
  };
  // No server is started and the session is never opened, so an operation that needs either must
  // still answer with a network failure.
  Session session(Parameters());
  Operations ops(session);
  using Start = std::function<void(Counts&)>;
  // An entry starts one operation and wires its callbacks to the counters it is given. A new
  // operation belongs here as well, with its own test for a network failure.
  const std::vector<std::pair<const char*, Start>> table = {
      {"register",
       [&](Counts& c) {
         session.RegisterPlayer([&c] { ++c.success; },
                                [&c](Session::ErrorCode code) {
                                  ++c.failure;
                                  c.network = code == Session::ErrorCode::ErrorNetworkFailure;
                                });
       }},
      {"restore",
       [&](Counts& c) {
         session.Restore([&c] { ++c.success; },
                         [&c](Session::ErrorCode code) {
                           ++c.failure;
                           c.network = code == Session::ErrorCode::ErrorNetworkFailure;
                         });
       }},
      {"configuration",
       [&](Counts& c) {
         ops.configuration.FetchDetailed([&c](auto&) { ++c.success; },
                                         [&c](auto code, auto&) {
                                           ++c.failure;
                                           c.network = code == AppConfiguration::ErrorCode::ErrorNetwork;
                                         });
       }},
      {"feeds",
       [&](Counts& c) {
         ops.comm.FetchAvailableFeeds([&c](auto&) { ++c.success; },
                                      [&c](auto code, auto&) {
                                        ++c.failure;
                                        c.network = code == Parlen::PlayerComm::ErrorCode::ErrorNetwork;
                                      });
       }},
      {"sync",
       [&](Counts& c) {
         ops.comm.Sync([&c] { ++c.success; },
                       [&c](auto code, auto&) {
                         ++c.failure;
                         c.network = code == Parlen::PlayerComm::ErrorCode::ErrorNetwork;
                       });
       }},
      {"asset list",
       [&](Counts& c) {
         ops.assets.LoadMetadata([&c](auto&) { ++c.success; },
                                 [&c](auto&, auto&, auto, auto& message) {
                                   ++c.failure;
                                   // The network failure is recognised here by the message text,
                                   // not by the error code, so rewording "offline" in the client
                                   // breaks this entry and the next.
                                   c.network = message == "offline";
                                 });
       }},
      {"asset load",
       [&](Counts& c) {
         ops.assets.Load(
             {}, [&c](auto&) { ++c.success; },
             [&c](auto&, auto&, auto, auto& message) {
               ++c.failure;
               c.network = message == "offline";
             });
       }},
      {"terms",
       [&](Counts& c) {
         ops.terms.Initialize([&c](auto) { ++c.success; },
                              [&c](auto code, auto&) {
                                ++c.failure;
                                c.network = code == Parlen::TosDialog::ErrorCode::NetworkError;
                              });
       }},
  };
  for (auto& [name, start] : table) {
    SCOPED_TRACE(name);
    // The callbacks keep a reference to these counters, so the counters must live until the last
    // update of this round.
    Counts counts;
    start(counts);
    EXPECT_EQ(counts.success + counts.failure, 0) << "a callback came inside the call";
    // A single Update has to deliver the failure, since there is no answer to wait for.
    Parlen::Application::Update();
    EXPECT_EQ(counts.failure, 1);
    EXPECT_TRUE(counts.network);
    // Five more updates would reveal a callback that is delivered twice.
    Pump(5);
    EXPECT_EQ(counts.success + counts.failure, 1);
  }
}

TEST_F(ApplicationTest, EveryFaultOfTheServerEndsInOneErrorCallback) {
  struct Case {
    const char* name;
    // The first value is the latency in milliseconds. The other three, going by the cases below,
    // drop the connection, answer with 500 and send garbage, and 1.0 turns the fault on.
    backend_server::Faults faults;
    Session::ErrorCode sessionCode;
    AppConfiguration::ErrorCode fetchCode;
  };
  // A fault need not give matching codes on both sides. A 500 is ErrorNotAvailable for the session
  // but ErrorOther for the fetch, while a time-out and a dropped connection are network failures
  // for both.
  const Case cases[] = {
      {"time-out",
       {1500, 0.0, 0.0, 0.0},
       Session::ErrorCode::ErrorNetworkFailure,
       AppConfiguration::ErrorCode::ErrorNetwork},
      {"500", {0, 0.0, 1.0, 0.0}, Session::ErrorCode::ErrorNotAvailable, AppConfiguration::ErrorCode::ErrorOther},
      {"garbage", {0, 0.0, 0.0, 1.0}, Session::ErrorCode::ErrorOtherReason, AppConfiguration::ErrorCode::ErrorOther},
      {"dropped",
       {0, 1.0, 0.0, 0.0},
       Session::ErrorCode::ErrorNetworkFailure,
       AppConfiguration::ErrorCode::ErrorNetwork},
  };
  auto& server = StartServer();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One server runs through the whole table, so the faults of the previous case must be cleared
    // before the next session can open.
    server.SetFaults({});
    // A loaded machine (sanitizers, parallel tests) must not make the healthy set-up time out.
    Parlen::Application::SetRequestTimeout(10.0);
    // The fetch needs an established session, which has to be opened while the server is still
    // healthy. The registration under test uses the separate session fresh.
    auto open = OpenSession();
    AppConfiguration configuration(*open);
    server.SetFaults(c.faults);
    // In the time-out case the server waits 1500 ms and the client gives up after 0.3 s, so the
    // request runs out long before the answer. The other cases keep 10 s, so that a slow machine
    // cannot turn their error into a time-out.
    Parlen::Application::SetRequestTimeout(c.faults.latencyMs > 0 ? 0.3 : 10.0);

    Session fresh(Parameters());
    int sessionCalls = 0, fetchCalls = 0, successes = 0;
    std::optional<Session::ErrorCode> sessionCode;
    std::optional<AppConfiguration::ErrorCode> fetchCode;
    fresh.RegisterPlayer([&] { ++successes; },
                         [&](Session::ErrorCode code) {
                           ++sessionCalls;
                           sessionCode = code;
                         });
    configuration.FetchDetailed([&](auto&) { ++successes; },
                                [&](auto code, auto&) {
                                  ++fetchCalls;
                                  fetchCode = code;
                                });
    // Two callbacks in total are awaited, one for each operation. The sum alone could also be one
    // operation answering twice, so the counts are checked separately after 30 more updates.
    ASSERT_TRUE(PumpUntil([&] { return sessionCalls + fetchCalls + successes >= 2; }));
    Pump(30);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(sessionCalls, 1);
    EXPECT_EQ(fetchCalls, 1);
    EXPECT_EQ(sessionCode, c.sessionCode);
    EXPECT_EQ(fetchCode, c.fetchCode);
  }
  server.SetFaults({});
}

TEST_F(ApplicationTest, ACallbackThatThrowsIsLoggedAndTheOthersStillCome) {
  Session session(Parameters());
  int later = 0;
  // Without a server both calls fail in the same Update. The first error callback throws, and the
  // second must still be reached. The success callbacks may be null.
  session.RegisterPlayer(nullptr, [](Session::ErrorCode) { throw std::runtime_error("boom"); });
  session.Restore(nullptr, [&](Session::ErrorCode) { ++later; });
  Parlen::Application::Update();
  EXPECT_EQ(later, 1);
  // The text of the exception has to appear in the log, since the exception itself does not leave
  // Update.
  EXPECT_TRUE(ctx_.log().Has("Parlen: a callback raised: boom"));
}

TEST_F(ApplicationTest, WhileSuspendedNoEventsAreSent) {
  auto& server = StartServer();
  auto session = OpenSession();
  Parlen::Analytics analytics(*session);
  Parlen::Application::Suspend();
  analytics.Log("paused");
  // A hundred updates, at least 100 ms, give a wrongly sent event the time to reach the server.
  Pump(100);
  EXPECT_TRUE(server.WithState([](auto& s) { return s.AnalyticsEvents().empty(); }));
  Parlen::Application::Activate();
  // The event logged during the suspension was held, not dropped: after Activate it arrives, and
  // exactly once.
  EXPECT_TRUE(PumpUntil([&] { return server.WithState([](auto& s) { return s.AnalyticsEvents().size(); }) == 1; }));
}

}  // namespace
