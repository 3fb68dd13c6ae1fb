/*
 * Follows a remote configuration from the back-end into the settings, the PlayerPrefs cache and
 * the rules event. Init applies the server's answer, or falls back to the cache of an earlier run
 * when there is no token, no answer in time or no usable text. The settings object belongs to the
 * fixture and survives NewRun, so tests that span two runs put the built-in value back between
 * them. They use different frequencies for the built-in, cached and served values, so the number
 * found at the end tells which source won.
 */
#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "services/parlen/ParlenAppConfiguration.h"
#include "tests/services/parlen/ParlenFixture.h"

namespace {

using RuzaduVaved::Framework::Backend::ParlenAppConfiguration;

class ParlenAppConfigurationTest : public duz::test::ParlenFixture {
 protected:
  static backend_server::ServerConfig Served(float frequency) {
    auto config = Config();
    config.configuration = {{"interstitialFrequency", frequency}, {"isAdsEnabled", false}};
    config.rules = nlohmann::ordered_json::array({{{"id", "difficulty.b"}, {"type", "abtest"}}});
    return config;
  }
  ParlenAppConfiguration* Configuration() { return Resolve<ParlenAppConfiguration>(); }
  // Subscribes to the rules event as the framework does before Init.
  void ListenForRules() {
    // Each announcement adds one entry, so the size of rules_ counts the announcements and an
    // empty list means that none came.
    Configuration()->OnRulesFetched.Subscribe([this](const std::vector<std::string>& ids) { rules_.push_back(ids); });
  }
  // The built-in value again, as a new start of the game has it.
  void SetFrequency(int seconds) {
    std::vector<std::string> problems;
    ASSERT_TRUE(settings_.ReadJson("{\"interstitialFrequency\": " + std::to_string(seconds) + "}", problems));
  }
  std::vector<std::vector<std::string>> rules_;
};

TEST_F(ParlenAppConfigurationTest, AServedConfigurationIsAppliedCachedAndItsRulesAnnounced) {
  StartServer(Served(30));
  StartSession();
  ListenForRules();
  Await(Configuration()->Init());
  EXPECT_EQ(settings_.InterstitialFrequency(), 30.0f);
  EXPECT_FALSE(settings_.IsAdsEnabled());
  EXPECT_EQ(nlohmann::ordered_json::parse(engine::PlayerPrefs::GetString(ParlenAppConfiguration::kCacheKey))["interstitialFrequency"], 30);
  ASSERT_EQ(rules_.size(), 1u);
  EXPECT_EQ(rules_[0], std::vector<std::string>{"difficulty.b"});
  EXPECT_TRUE(ctx_.log().Has("Fetch Duration: ", true));
}

TEST_F(ParlenAppConfigurationTest, WithoutAnAnswerIn8SecondsTheCacheOfTheLastRunIsAppliedAndTheLateAnswerStillWins) {
  auto& server = StartServer(Served(30));
  StartSession();
  Await(Configuration()->Init());
  // The first run left 30 in the shared settings. Going back to 20 makes the 30 expected later
  // proof that the cache was applied.
  SetFrequency(20);
  server.WithState([](auto& s) {
    auto config = s.config();
    config.configuration["interstitialFrequency"] = 45;
    s.SetConfig(config);
  });

  NewRun();
  StartSession();
  ListenForRules();
  // Set after StartSession, so only the requests that follow meet the faults and the session opens
  // normally.
  server.SetFaults({1500, 0.0, 0.0, 0.0});
  // At 0.25 s a frame the 8 s limit is reached at frame 32, inside the 40 allowed.
  Await(Configuration()->Init(), 40, 0.25f);  // 10 s of game time, far less real time
  EXPECT_EQ(settings_.InterstitialFrequency(), 30.0f) << "the first run's cache";
  EXPECT_TRUE(rules_.empty());
  EXPECT_TRUE(ctx_.log().Has("Parlen AppConfiguration Fetch Exception. The operation has timed out.", true));
  EXPECT_TRUE(ctx_.log().Has("Getting From Local Cache.", true));
  // Init has already ended by now. The late answer arrives through the frames that still run, and
  // it replaces the cached 30 with 45 and announces its rules.
  ASSERT_TRUE(FramesUntil([this] { return !rules_.empty(); }, 4000));
  EXPECT_EQ(settings_.InterstitialFrequency(), 45.0f);
}

TEST_F(ParlenAppConfigurationTest, AFirstRunWithoutAnAnswerKeepsTheBuiltInValues) {
  auto& server = StartServer(Served(30));
  StartSession();
  server.SetFaults({1500, 0.0, 0.0, 0.0});
  Await(Configuration()->Init(), 40, 0.25f);
  // Nothing in this test sets the frequency, so 20 is the value the settings start with.
  EXPECT_EQ(settings_.InterstitialFrequency(), 20.0f);
  EXPECT_FALSE(ctx_.log().Has("Local Cache Data.", true));
  EXPECT_LT(ctx_.log().Count("SetValues Exception", true), 1);
}

TEST_F(ParlenAppConfigurationTest, WithoutATokenTheCacheIsAppliedAtOnce) {
  engine::PlayerPrefs::SetString(ParlenAppConfiguration::kCacheKey, R"({"interstitialFrequency": 12})");
  // Offline: the session exists but never opens.
  engine::RunDetached(SessionService()->Init());
  // Three frames are far too few to reach the time-out, so the task ends in time only if Init
  // skips the request.
  Await(Configuration()->Init(), 3);
  EXPECT_TRUE(ctx_.log().Has("No Parlen access token: the configuration comes from the local cache.", true));
  EXPECT_FALSE(ctx_.log().Has("Fetch Exception", true));
  EXPECT_EQ(settings_.InterstitialFrequency(), 12.0f);
}

TEST_F(ParlenAppConfigurationTest, TextThatCannotBeAppliedIsNotCachedAndTheLastGoodOneStays) {
  auto& server = StartServer(Served(30));
  StartSession();
  Await(Configuration()->Init());
  std::string good = engine::PlayerPrefs::GetString(ParlenAppConfiguration::kCacheKey);
  server.WithState([](auto& s) {
    auto config = s.config();
    config.configuration = "not an object";
    s.SetConfig(config);
  });
  SetFrequency(20);

  NewRun();
  StartSession();
  ListenForRules();
  Await(Configuration()->Init());
  EXPECT_TRUE(ctx_.log().Has("SetValues Exception the configuration is no JSON object", true));
  EXPECT_EQ(engine::PlayerPrefs::GetString(ParlenAppConfiguration::kCacheKey), good);
  // 20 was set before this run and the served text was refused, so 30 can only come from the
  // cache.
  EXPECT_EQ(settings_.InterstitialFrequency(), 30.0f);
  // The server still serves its rule, but rules are not announced when the values beside them
  // cannot be applied.
  EXPECT_TRUE(rules_.empty());
  EXPECT_FALSE(ctx_.log().Has("Parlen: a callback raised", true));
}

}  // namespace
