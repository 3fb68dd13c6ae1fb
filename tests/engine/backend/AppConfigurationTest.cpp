/*
 * Checks that a signed configuration can be fetched over a session, and how a wrong signing key,
 * an unopened session and a disposed object turn out. A test starts the in-process server, builds
 * an AppConfiguration on a session and, in three of the four cases, calls Fetch, which pumps the
 * client's Update until a callback arrives and hands back what it carried. Callbacks are counted
 * rather than just noted, so that a missing or repeated one fails the test.
 */
#include <gtest/gtest.h>

#include "engine/backend/AppConfiguration.h"
#include "engine/backend/Sha256.h"
#include "tests/engine/backend/BackendFixture.h"

namespace {

using Parlen::AppConfiguration;

class AppConfigurationTest : public duz::test::BackendFixture {
 protected:
  struct Outcome {
    int successes = 0;
    int errors = 0;
    AppConfiguration::ConfigurationDetails details;
    AppConfiguration::ErrorCode code{};
  };

  Outcome Fetch(AppConfiguration& configuration) {
    Outcome out;
    configuration.FetchDetailed(
        [&](const AppConfiguration::ConfigurationDetails& d) {
          ++out.successes;
          out.details = d;
        },
        [&](AppConfiguration::ErrorCode code, const std::string&) {
          ++out.errors;
          out.code = code;
        });
    EXPECT_TRUE(PumpUntil([&] { return out.successes + out.errors > 0; }));
    // Ten more updates give a second callback time to arrive, which the count of exactly one would
    // then catch.
    Pump(10);
    EXPECT_EQ(out.successes + out.errors, 1);
    return out;
  }
};

TEST_F(AppConfigurationTest, FetchGivesTheSignedTextAndTheRules) {
  StartServer();
  auto session = OpenSession();
  AppConfiguration configuration(*session);
  Outcome out = Fetch(configuration);
  ASSERT_EQ(out.successes, 1);
  // The signature is computed over this text, so it is compared byte for byte: the key order of
  // Config() is kept and its spaces are gone.
  EXPECT_EQ(out.details.Configuration, R"({"interstitialDelay":30,"levelOrder":{"order":[3,1,2]}})");
  EXPECT_EQ(out.details.Signature, engine::Sha256::HmacHex(kSecret, out.details.Configuration));
  ASSERT_EQ(out.details.ManageRules.size(), 2u);
  EXPECT_EQ(out.details.ManageRules[0].Id, "exp1.a");
  EXPECT_EQ(out.details.ManageRules[0].RuleLabels, std::vector<std::string>{"x"});
  EXPECT_EQ(out.details.ManageRules[1].Id, "exp2.b.c");
}

TEST_F(AppConfigurationTest, AConfigurationSignedWithAnotherKeyIsRefused) {
  auto& server = StartServer();
  auto session = OpenSession();
  // The key changes after the session has opened, so registration still succeeds and the fetch is
  // the step that fails.
  server.WithState([](auto& s) {
    auto config = s.config();
    config.clients["game"] = "another key";
    s.SetConfig(config);
    return 0;
  });
  AppConfiguration configuration(*session);
  Outcome out = Fetch(configuration);
  EXPECT_EQ(out.errors, 1);
  EXPECT_EQ(out.code, AppConfiguration::ErrorCode::ErrorSignatureMismatch);
}

TEST_F(AppConfigurationTest, WithoutAnOpenSessionTheFetchIsRefused) {
  StartServer();
  Parlen::Session session(Parameters());
  AppConfiguration configuration(session);
  Outcome out = Fetch(configuration);
  EXPECT_EQ(out.code, AppConfiguration::ErrorCode::ErrorInvalidParameters);
  // The server saw no request at all, so the refusal comes from the client itself.
  EXPECT_EQ(server_->requestCount(), 0);
}

TEST_F(AppConfigurationTest, ADisposedObjectDropsItsRunningFetch) {
  // The answer is held back for 100 ms. Five updates get the fetch going, and the 300 after
  // Dispose last at least 300 ms, so a callback that survived Dispose would show up.
  StartServer(Config(), Slow(100));
  auto session = OpenSession();
  AppConfiguration configuration(*session);
  int callbacks = 0;
  configuration.FetchDetailed([&](auto&) { ++callbacks; }, [&](auto, auto&) { ++callbacks; });
  Pump(5);
  configuration.Dispose();
  Pump(300);
  EXPECT_EQ(callbacks, 0);
}

}  // namespace
