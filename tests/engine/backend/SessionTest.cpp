/*
 * Checks a session's life: registering, restoring after a restart, refreshing its token, failing
 * with the right code, sending profile fields and being disposed. Open starts a registration or a
 * restore and pumps until its one callback has come. A restart is played by Application::Shutdown
 * followed by a new Session, which then depends on the token kept in session.json. Token expiry is
 * tested from both sides, by moving the server's clock in one test and the client's in another.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/backend/AppConfiguration.h"
#include "engine/backend/Session.h"
#include "engine/core/WallClock.h"
#include "tests/engine/backend/BackendFixture.h"

namespace {

using Parlen::Session;
using Code = Session::ErrorCode;

class SessionTest : public duz::test::BackendFixture {
 protected:
  void TearDown() override {
    // The clock override is global, so leaving it set would shift the time for the tests that
    // follow.
    engine::WallClock::SetOverride(std::nullopt);
    BackendFixture::TearDown();
  }

  struct Outcome {
    int successes = 0;
    int failures = 0;
    std::optional<Code> code;
    int total() const { return successes + failures; }
  };

  // Starts a restore or registration and pumps until its callback came.
  Outcome Open(Session& session, bool restore) {
    // The callbacks share ownership of the outcome, so one that comes after Open has returned
    // still writes to live memory.
    auto outcome = std::make_shared<Outcome>();
    auto ok = [outcome] { ++outcome->successes; };
    auto fail = [outcome](Code code) {
      ++outcome->failures;
      outcome->code = code;
    };
    restore ? session.Restore(ok, fail) : session.RegisterPlayer(ok, fail);
    EXPECT_EQ(outcome->total(), 0) << "a callback came inside the call";
    EXPECT_TRUE(PumpUntil([&] { return outcome->total() > 0; }));
    // Twenty more updates leave room for a wrong second callback before the total is checked.
    Pump(20);
    EXPECT_EQ(outcome->total(), 1);
    return *outcome;
  }
};

TEST_F(SessionTest, RegistersThenRestoresTheSamePlayerAfterARestart) {
  auto& server = StartServer();
  EXPECT_FALSE(Session::HasRestorableSession());
  std::string playerId, firstToken;
  {
    // The session lives in its own scope so that it is gone before the client shuts down below.
    Session session(Parameters());
    EXPECT_TRUE(session.GetAccessToken().Token.empty());
    EXPECT_EQ(Open(session, false).successes, 1);
    playerId = session.GetCurrentPlayer().Id;
    firstToken = session.GetAccessToken().Token;
    EXPECT_FALSE(playerId.empty());
    EXPECT_FALSE(session.GetAccountId().empty());
    EXPECT_EQ(session.GetAppEnvironment(), "test");
    EXPECT_GT(session.GetAccessToken().Expiry.Utc, engine::WallClock::UtcNow());
    EXPECT_TRUE(Session::HasRestorableSession());
  }
  // The refresh token is a credential: the user's alone, and never in the log.
  struct stat info {};
  ASSERT_EQ(::stat(ClientPath("session.json").c_str(), &info), 0);
  // The mask keeps the nine permission bits: read and write for the owner, nothing for anyone
  // else.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  auto stored = nlohmann::json::parse(*engine::Files::ReadText(ClientPath("session.json")));
  std::string refreshToken = stored["refreshToken"];
  EXPECT_FALSE(ctx_.log().Has(refreshToken, true));

  Parlen::Application::Shutdown();  // the game quits; a new run starts below
  Parlen::Application::Initialize();
  ASSERT_TRUE(Session::HasRestorableSession());
  Session restored(Parameters());
  EXPECT_EQ(Open(restored, true).successes, 1);
  EXPECT_EQ(restored.GetCurrentPlayer().Id, playerId);
  EXPECT_NE(restored.GetAccessToken().Token, firstToken);
  // The server still has one player, so restoring did not quietly register a second one.
  EXPECT_EQ(server.WithState([](auto& s) { return s.PlayerIds().size(); }), 1u);
}

TEST_F(SessionTest, AnExpiredTokenIsRefreshedAndTheCallRepeated) {
  auto& server = StartServer();
  auto session = OpenSession();
  std::string before = session->GetAccessToken().Token;
  // Only the server's clock moves. The client still takes its token for valid and sends it, which
  // is what leads to the refusal and the repeat.
  server.WithState([](auto& s) {
    s.AdvanceClock(std::chrono::hours(2));  // the back-end now holds the token expired
    return 0;
  });

  Parlen::AppConfiguration configuration(*session);
  int successes = 0, errors = 0;
  configuration.FetchDetailed([&](auto&) { ++successes; }, [&](auto, auto&) { ++errors; });
  ASSERT_TRUE(PumpUntil([&] { return successes + errors > 0; }));
  Pump(20);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(errors, 0);
  EXPECT_NE(session->GetAccessToken().Token, before);

  std::vector<std::string> paths;
  for (auto& r : server.Requests()) paths.push_back(r.method + " " + r.path);
  // The refused fetch, the refresh and the repeated fetch are visible in the request log, while
  // the caller sees a single success.
  EXPECT_EQ(paths, (std::vector<std::string>{"POST /v1/session/register", "GET /v1/appconfig",
                                             "POST /v1/session/refresh", "GET /v1/appconfig"}));
}

TEST_F(SessionTest, ATokenAboutToExpireIsRefreshedWithoutACall) {
  StartServer();
  auto session = OpenSession();
  std::string before = session->GetAccessToken().Token;
  // Pinning the clock to the present shows first that a token with plenty of time left is not
  // refreshed.
  engine::WallClock::SetOverride(engine::WallClock::UtcNow());
  Pump(5);
  EXPECT_EQ(session->GetAccessToken().Token, before);

  // Moving the clock on by 59 minutes and 30 seconds brings the token close to its end. The pumped
  // updates alone then have to replace it, as no operation is started.
  engine::WallClock::Advance(std::chrono::minutes(59) + std::chrono::seconds(30));
  ASSERT_TRUE(PumpUntil([&] { return session->GetAccessToken().Token != before; }));
  EXPECT_GT(session->GetAccessToken().Expiry.Utc, engine::WallClock::UtcNow() + std::chrono::minutes(59));
  EXPECT_TRUE(session->IsEstablished());
}

TEST_F(SessionTest, RestoreFailuresGiveTheirCodesAndForgetAUselessToken) {
  struct Case {
    const char* name;
    // Changes the player on the server between the two runs. A null function means that the server
    // is stopped instead.
    std::function<void(backend_server::ServerState&, const std::string&)> change;
    Code code;
    bool tokenKept;
  };
  // A deleted player cannot come back, so the stored token is dropped. A ban can end and a server
  // can return, so in those cases the token is kept for a later try.
  const Case cases[] = {
      {"deleted", [](auto& s, auto& id) { s.Delete(id); }, Code::ErrorPlayerDeleted, false},
      {"banned", [](auto& s, auto& id) { s.Ban(id, "2999-01-02T03:04:05+02:00", "cheating"); }, Code::ErrorBanned,
       true},
      {"server down", nullptr, Code::ErrorNetworkFailure, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one test, so the client and its stored session are cleared by hand for each
    // of them.
    ResetClient();
    (void)engine::Files::Delete(ClientPath("session.json"));
    auto& server = StartServer();
    // The session is a temporary that is destroyed at the end of this line, but registering has
    // left its token on disk for the restore below.
    std::string id = OpenSession()->GetCurrentPlayer().Id;
    Parlen::Application::Shutdown();
    if (c.change) {
      server.WithState([&](auto& s) {
        c.change(s, id);
        return 0;
      });
    } else {
      server.Stop();
    }

    Session session(Parameters());
    Outcome outcome = Open(session, true);
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_FALSE(session.IsEstablished());
    EXPECT_EQ(Session::HasRestorableSession(), c.tokenKept);
    // The details stay on the session after the callback, so they can be read later.
    ASSERT_TRUE(session.GetFailureDetails());
    EXPECT_EQ(session.GetFailureDetails()->ErrorCode, c.code);
    if (c.code == Code::ErrorBanned) {
      EXPECT_EQ(session.GetFailureDetails()->ReasonCode, "cheating");
      // The end of the ban keeps the offset it was given and is not converted to UTC.
      EXPECT_EQ(session.GetFailureDetails()->BannedUntil.ToString(), "2999-01-02T03:04:05+02:00");
    }
  }
}

TEST_F(SessionTest, RefusedOpeningsEndInTheirErrorCallback) {
  StartServer();
  {
    Session wrongSecret(Parameters("not the secret"));
    EXPECT_EQ(Open(wrongSecret, false).code, Code::ErrorInvalidParameters);
  }
  {
    // This has to run before a session opens successfully in this test, since that would store a
    // token and there would be something to restore.
    Session noToken(Parameters());
    EXPECT_EQ(Open(noToken, true).code, Code::ErrorPlayerNotFound);
  }
  auto session = OpenSession();
  // Registering again on an open session is refused and leaves that session established.
  EXPECT_EQ(Open(*session, false).code, Code::ErrorSessionAlreadyInitialized);
  EXPECT_TRUE(session->IsEstablished());
}

TEST_F(SessionTest, ProfileFieldsReachTheBackEndAndReadBack) {
  auto& server = StartServer();
  Session session(Parameters());
  session.SetProfileField("level", 3);  // before the session opens: kept and sent once it does
  EXPECT_EQ(Open(session, false).successes, 1);
  nlohmann::ordered_json more = {{"idfa", ""}, {"device_ram", 3725}};
  session.SetProfileFields(more);
  // Fields are merged in the order they were set, with level first, and an empty value is kept as
  // a field.
  EXPECT_EQ(session.GetProfileFieldsAsJsonString(), R"({"level":3,"idfa":"","device_ram":3725})");

  std::string id = session.GetCurrentPlayer().Id;
  auto onServer = [&] { return server.WithState([&](auto& s) { return s.ProfileFields(id); }); };
  // Fields are sent during later updates, so the server is polled until it holds all three,
  // including the one set before opening.
  ASSERT_TRUE(PumpUntil([&] { return onServer().size() == 3; }));
  EXPECT_EQ(onServer()["device_ram"], 3725);
  EXPECT_EQ(onServer()["level"], 3);
}

TEST_F(SessionTest, ADisposedSessionDeliversNothingAndRefusesThePlayer) {
  StartServer();
  Session session(Parameters());
  int callbacks = 0;
  session.RegisterPlayer([&] { ++callbacks; }, [&](Code) { ++callbacks; });
  // Disposing right after the call leaves the registration under way. The 200 updates give its
  // answer time to arrive, and it must be dropped.
  session.Dispose();
  Pump(200);
  EXPECT_EQ(callbacks, 0);
  EXPECT_THROW(session.GetCurrentPlayer(), std::logic_error);
}

}  // namespace
