/*
 * Tests how a session starts, fails and recovers: registration, restoring, retries, bans and
 * deleted players. Init ends after its first attempt whatever the outcome, and further attempts go
 * on in the background, so the failure tests run it detached and step frames until the wanted
 * state or log line appears. NewRun stands for a restart of the game, while the server keeps its
 * players; restoring, banning and deleting all rely on that. Several tests clear the log midway so
 * that a later match can come only from a later attempt.
 */
#include <gtest/gtest.h>

#include "engine/async/Run.h"
#include "engine/core/Time.h"
#include "tests/services/parlen/ParlenFixture.h"

namespace {

using RuzaduVaved::Framework::Backend::ParlenSessionService;
using RuzaduVaved::Framework::Common::ZorvikLog;

class ParlenSessionServiceTest : public duz::test::ParlenFixture {};

TEST_F(ParlenSessionServiceTest, AFirstStartRegistersAndTheNextRestoresTheSamePlayer) {
  StartServer();
  StartSession();
  EXPECT_TRUE(ctx_.log().Has("Parlen.Session successfully initialized. Player registered.", true));
  // Copied out before NewRun, because the id of the restored player is compared with it.
  std::string player = SessionService()->Session()->GetCurrentPlayer().Id;
  EXPECT_FALSE(SessionService()->GetParlenAccountId().value_or("").empty());
  EXPECT_EQ(SessionService()->Parameters().ClientId, "game");
  EXPECT_EQ(SessionService()->Parameters().DistributionChannel, "GooglePlay");

  NewRun();
  StartSession();
  EXPECT_TRUE(ctx_.log().Has("Parlen.Session successfully initialized. Player restored", true));
  EXPECT_EQ(SessionService()->Session()->GetCurrentPlayer().Id, player);
}

TEST_F(ParlenSessionServiceTest, InitEndsAtTheFirstFailureAndRetriesAtTheBackoffDelays) {
  std::vector<float> failures;
  // Each failed registration is stamped with the game time, so the gaps between the entries are
  // the retry delays.
  auto token = ZorvikLog::OnLog.Subscribe([&](const std::string&, const std::string& message) {
    if (message.starts_with("Failed to init Session, unable to register player: ErrorNetworkFailure")) {
      failures.push_back(engine::Time::time());
    }
  });
  bool ended = false;
  auto init = [](ParlenSessionService* s, bool* out) -> engine::Task<> {
    co_await s->Init();
    *out = true;
  };
  engine::RunDetached(init(SessionService(), &ended));
  // Init returns soon after the first failure although the service is not ready; nobody awaits the
  // attempts that follow.
  ASSERT_TRUE(FramesUntil([&] { return ended; }, 10, 0.05f));
  EXPECT_FALSE(SessionService()->IsReady());
  // Offline every attempt fails at once: the attempts come at the delays after each other.
  ASSERT_TRUE(FramesUntil([&] { return failures.size() >= 9; }, 6000, 0.05f));
  // Nine failures give eight gaps, from failures[1] - failures[0] against 1 up to the last against
  // 60, where the delay stops growing. Together they make 208 s, or 4160 frames of 0.05 s, which
  // fits in the limit of 6000. An attempt can be seen only on a frame, so the tolerance of 0.11
  // leaves room for two frames.
  const float expected[] = {1, 2, 5, 10, 25, 45, 60, 60};
  for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(failures[i + 1] - failures[i], expected[i], 0.11f) << i;

  ZorvikLog::OnLog.Unsubscribe(token);
}

TEST_F(ParlenSessionServiceTest, TheFirstSuccessAfterFailuresStopsTheRetries) {
  backend_server::ServerOptions options;
  // The server is reachable but fails every request, unlike the offline case, until the faults are
  // cleared below.
  options.faults.errorRate = 1.0;
  auto& server = StartServer(Config(), options);
  NewRun();  // the session reaches the server from its start
  engine::RunDetached(SessionService()->Init());
  // Waiting for a failure first makes sure that the later success comes from a retry and not from
  // the first attempt.
  ASSERT_TRUE(FramesUntil([this] { return ctx_.log().Has("unable to register player", true); }));
  server.SetFaults({});
  ASSERT_TRUE(FramesUntil([this] { return SessionService()->IsReady(); }, 3000, 0.05f));
  EXPECT_TRUE(ctx_.log().Has("CallBack Stopped.", true));
  // Invocations up to the success are dropped, so a match after this point would mean a retry that
  // is still running. The 90 s that follow are longer than the longest delay of 60 s, so a pending
  // one would have shown itself.
  ctx_.log().Clear();
  ctx_.Seconds(90.0f, 0.5f);
  EXPECT_FALSE(ctx_.log().Has("CallBack Invoked", true));
}

TEST_F(ParlenSessionServiceTest, CallbacksComeOnlyFromTheHandlersTick) {
  StartServer();
  auto* service = SessionService();
  engine::RunDetached(service->Init());
  // The server answers meanwhile, but nothing is delivered without the client's pump.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(service->IsReady());
  ASSERT_TRUE(FramesUntil([service] { return service->IsReady(); }));
}

TEST_F(ParlenSessionServiceTest, ABannedPlayerKeepsRetryingAndTellsWhenTheBanEnds) {
  auto& server = StartServer();
  StartSession();
  std::string player = SessionService()->Session()->GetCurrentPlayer().Id;
  (void)SessionService()->GetBannedUntil();
  EXPECT_TRUE(ctx_.log().Has("Player haven't any ban!", true));
  // The ban comes after a successful start, so the next run finds a stored player and fails while
  // restoring it.
  ASSERT_TRUE(server.WithState([&](auto& s) { return s.Ban(player, "2999-01-02T03:04:05Z", "cheating"); }));

  NewRun();
  engine::RunDetached(SessionService()->Init());
  ASSERT_TRUE(FramesUntil([this] { return SessionService()->IsPlayerBanned(); }));
  EXPECT_TRUE(ctx_.log().Has("Player Banned!", true));
  EXPECT_TRUE(ctx_.log().Has("Failed to initialize Session, restore failed: ErrorBanned", true));
  EXPECT_EQ(SessionService()->GetBannedUntil().ToString(), "2999-01-02T03:04:05Z");
  // The first failure is already in the log. Clearing it means the next match has to come from
  // another attempt, which shows that a ban does not end the retries.
  ctx_.log().Clear();
  ASSERT_TRUE(FramesUntil([this] { return ctx_.log().Has("restore failed: ErrorBanned", true); }, 3000, 0.05f));
  EXPECT_FALSE(SessionService()->IsReady());
}

TEST_F(ParlenSessionServiceTest, ADeletedPlayerIsReplacedByANewRegistrationAtTheNextAttempt) {
  auto& server = StartServer();
  StartSession();
  std::string player = SessionService()->Session()->GetCurrentPlayer().Id;
  ASSERT_TRUE(server.WithState([&](auto& s) { return s.Delete(player); }));

  NewRun();
  engine::RunDetached(SessionService()->Init());
  // The first attempt tries to restore the deleted player and fails; the next one registers a new
  // player. With a first delay of 1 s that takes about 20 frames of 0.05 s, far below the limit.
  ASSERT_TRUE(FramesUntil([this] { return SessionService()->IsReady(); }, 3000, 0.05f));
  EXPECT_TRUE(ctx_.log().Has("Failed to initialize Session, restore failed: ErrorPlayerDeleted", true));
  EXPECT_TRUE(ctx_.log().Has("Parlen.Session successfully initialized. Player registered.", true));
  EXPECT_NE(SessionService()->Session()->GetCurrentPlayer().Id, player);
}

TEST_F(ParlenSessionServiceTest, TheDistributionChannelFollowsThePlatform) {
  const std::pair<engine::RuntimePlatform, const char*> rows[] = {{engine::RuntimePlatform::Android, "GooglePlay"},
                                                                  {engine::RuntimePlatform::IPhonePlayer, "Apple"},
                                                                  {engine::RuntimePlatform::LinuxPlayer, "Quellon"}};
  // The channel is worked out from the platform at the time of the call, so no service or session
  // is needed and each row just sets the platform first.
  for (const auto& [platform, channel] : rows) {
    engine::Application::SetPlatform(platform);
    EXPECT_EQ(ParlenSessionService::DistributionChannel(), channel);
  }
}

}  // namespace
