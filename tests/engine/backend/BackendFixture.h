/*
 * Gives the back-end tests a client with clean state and, when a test asks for it, a server
 * running in the same process. SetUp resets the client and gives it an empty data folder,
 * StartServer launches the server and points the client at it, and OpenSession registers or
 * restores a player over it. Client callbacks are delivered by Application::Update, so a test must
 * keep pumping with PumpUntil or Pump to see a result. TearDown resets the client first and then
 * stops the server.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/backend/Application.h"
#include "engine/backend/Browser.h"
#include "engine/backend/Session.h"
#include "engine/backend/TosDialog.h"
#include "engine/backend/TrackingAuthorization.h"
#include "engine/core/Application.h"
#include "engine/platform/Files.h"
#include "tests/support/GameTestContext.h"
#include "tools/backend-server/BackendServer.h"

namespace duz::test {

// The client in a fresh data folder and, on demand, the local back-end in-process on an
// ephemeral loopback port with a bounded number of requests.
class BackendFixture : public ::testing::Test {
 protected:
  static constexpr const char* kClientId = "game";
  // The id and the secret must match the "clients" entry in Config(), or sessions opened with
  // Parameters() are refused.
  static constexpr const char* kSecret = "s3cret";

  void SetUp() override {
    // The client keeps its state in statics that outlive a test, so it is reset on the way in as
    // well as on the way out.
    ResetClient();
    engine::Application::SetPersistentDataPath(engine::Files::Join(ctx_.TempDir(), "game"));
    ASSERT_EQ(engine::Files::MakeFolders(engine::Application::persistentDataPath()), "");
  }

  void TearDown() override {
    ResetClient();
    // Tests that run without a server leave this pointer null.
    if (server_) server_->Stop();
  }

  static void ResetClient() {
    Parlen::Application::ResetForTests();
    Parlen::Browser::ResetForTests();
    Parlen::TosDialog::ResetForTests();
    Parlen::TrackingAuthorization::ResetForTests();
  }

  // Tests rely on the exact content: the two rules and their order, two messages in the feed, two
  // direct messages with the survey second, and the text of the configuration. A change here means
  // changing their expectations too.
  static backend_server::ServerConfig Config() {
    backend_server::ServerConfig config;
    std::string error;
    bool ok = backend_server::ServerConfig::FromJson(nlohmann::ordered_json::parse(R"({
      "clients": {"game": "s3cret"},
      "appEnv": "test",
      "configuration": {"interstitialDelay": 30, "levelOrder": {"order": [3, 1, 2]}},
      "rules": [{"id": "exp1.a", "type": "ab", "ruleLabels": ["x"]}, {"id": "exp2.b.c", "type": "ab"}],
      "feeds": [{"name": "news", "id": "feed-1", "messages": [
        {"id": "n1", "name": "First", "contentElements": [{"name": "t", "type": "Text"}]},
        {"id": "n2", "name": "Second"}]}],
      "directMessages": [
        {"id": "dm-hello", "name": "Hello"},
        {"id": "dm-survey", "name": "Survey", "contentElements": [
          {"name": "survey", "type": "Survey", "id": "s1"},
          {"name": "reward", "type": "Reward", "productName": "coins", "productQuantity": 100}]}],
      "calendars": [
        {"calendarId": "default", "calendarName": "Season", "events": []},
        {"calendarId": "summer", "calendarName": "Summer", "events": [{"id": "e1", "name": "Cup", "config": {"k": 1}}]}]
    })"),
                                                     config, error);
    EXPECT_TRUE(ok) << error;
    return config;
  }

  // Starts the server and points the client at it.
  backend_server::BackendServer& StartServer(backend_server::ServerConfig config = Config(),
                                             backend_server::ServerOptions options = {}) {
    // A second call replaces the running server. References to the old one, as returned by an
    // earlier call, are then dangling.
    if (server_) server_->Stop();
    // The data folder is the same for every server of a test, while the port may differ, which is
    // why the client is given the URL again below.
    options.dataDir = engine::Files::Join(ctx_.TempDir(), "server");
    // A limit of zero is replaced by 400 requests, and a limit set by the test is kept.
    if (options.maxRequests == 0) options.maxRequests = 400;
    server_ = std::make_unique<backend_server::BackendServer>(std::move(config), options);
    std::string error;
    EXPECT_TRUE(server_->Start(error)) << error;
    Parlen::Application::SetServerUrl(server_->url());
    return *server_;
  }

  static backend_server::ServerOptions Slow(int latencyMs) {
    backend_server::ServerOptions options;
    options.faults.latencyMs = latencyMs;
    return options;
  }

  static Parlen::IdentitySessionParameters Parameters(std::string secret = kSecret) {
    Parlen::IdentitySessionParameters p;
    p.ClientId = kClientId;
    p.ClientSecret = std::move(secret);
    p.ClientVersion = "1.0.0";
    p.BuildId = "test-build";
    p.DistributionChannel = "GooglePlay";
    return p;
  }

  // Runs the client's Update until `done` holds, at most `updates` times, a millisecond apart.
  static bool PumpUntil(const std::function<bool()>& done, int updates = 4000) {
    // Update runs before the condition is checked, so even a condition that already holds costs
    // one update. With the default of 4000 rounds the wait lasts at least four seconds before it
    // gives up and returns false.
    for (int i = 0; i < updates; ++i) {
      Parlen::Application::Update();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  static void Pump(int updates) {
    // The condition never holds, so exactly this many updates run, each followed by a sleep of a
    // millisecond: Pump(300) takes at least 300 ms.
    PumpUntil([] { return false; }, updates);
  }

  // A session opened by RegisterPlayer (or Restore).
  std::unique_ptr<Parlen::Session> OpenSession(bool restore = false) {
    // Restoring needs a token stored by an earlier session of the same test. The checks are EXPECT
    // and not ASSERT because the function returns a value, so after a failure the caller still
    // gets a session, though not an open one.
    auto session = std::make_unique<Parlen::Session>(Parameters());
    int successes = 0, failures = 0;
    auto ok = [&] { ++successes; };
    auto fail = [&](Parlen::Session::ErrorCode code) {
      ++failures;
      ADD_FAILURE() << "session failed: " << Parlen::ToString(code);
    };
    if (restore) {
      session->Restore(ok, fail);
    } else {
      session->RegisterPlayer(ok, fail);
    }
    EXPECT_TRUE(PumpUntil([&] { return successes + failures > 0; }));
    EXPECT_EQ(successes, 1);
    return session;
  }

  std::string ClientPath(std::string_view name) const {
    return engine::Files::Join(Parlen::Application::DataFolder(), name);
  }

  // Members are destroyed in reverse order, so the server goes before ctx_, whose temporary folder
  // holds its data.
  GameTestContext ctx_;
  std::unique_ptr<backend_server::BackendServer> server_;
};

}  // namespace duz::test
