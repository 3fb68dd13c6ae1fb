/*
 * Drives the simulated Facebook SDK through its start, its app events and its privacy switches. A
 * simulation setting picks the outcome or latency, Init queues a callback, and the context's clock
 * is stepped until the answer is due. The callbacks write to the context's recorder, so one joined
 * string shows both how many came and in what order. App events need a finished start, while the
 * switches are set here without one.
 */
#include "engine/sdk/facebook/Facebook.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/platform/Files.h"
#include "engine/sdk/facebook/AudienceNetworkAdSettings.h"
#include "engine/sdk/facebook/FacebookSimulation.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::Facebook;
using engine::FacebookInitOutcome;
using engine::FacebookSimulation;

class FacebookTest : public ::testing::Test {
 protected:
  // The callback asks IsInitialized when it runs, not when Init is called, so the recorded word
  // tells the state that game code would see inside its own callback.
  void Init(const std::string& name) {
    Facebook::Init([this, name] { ctx_.recorder().Add(name + (Facebook::IsInitialized() ? " ok" : " failed")); });
  }
  // Brings the SDK up and clears the recorder, so that a test sees only its own entries. A failed
  // ASSERT here leaves this helper but not the test that called it.
  void Started() {
    Init("init");
    ctx_.Seconds(1.0f);
    ASSERT_TRUE(Facebook::IsInitialized());
    ctx_.recorder().Clear();
  }
  duz::test::GameTestContext ctx_;
};

TEST_F(FacebookTest, ALateInitCallbackComesOnceWithEveryCallbackGivenMeanwhile) {
  FacebookSimulation::SetInitLatency(8.0);
  Init("first");
  EXPECT_TRUE(ctx_.recorder().calls().empty()) << "not inside the call";
  ctx_.Seconds(5.0f);
  Init("second");  // waits for the same start
  // 5.0 + 2.9 = 7.9 seconds, just short of the 8 second latency; the next 0.2 takes it to 8.1. The
  // second Init came 5 seconds late and is still answered with the first, so it starts no wait of
  // its own.
  ctx_.Seconds(2.9f);
  EXPECT_TRUE(ctx_.recorder().calls().empty());
  EXPECT_FALSE(Facebook::IsInitialized());
  ctx_.Seconds(0.2f);
  EXPECT_EQ(ctx_.recorder().Joined(","), "first ok,second ok");

  Init("again");  // initialised already: answered on the next frame
  EXPECT_EQ(ctx_.recorder().calls().size(), 2u);
  ctx_.Frame();
  // The long wait shows that callbacks already answered are not called again.
  ctx_.Seconds(10.0f);
  EXPECT_EQ(ctx_.recorder().Joined(","), "first ok,second ok,again ok");
}

TEST_F(FacebookTest, AFailedStartIsAnsweredAndTheNextInitTriesAgain) {
  FacebookSimulation::SetInitOutcome(FacebookInitOutcome::Fail);
  Init("first");
  ctx_.Seconds(1.0f);
  EXPECT_EQ(ctx_.recorder().Joined(","), "first failed");
  // A failed start leaves the SDK as if it had never been started, and logging an event then
  // throws instead of dropping the event quietly.
  EXPECT_THROW(Facebook::LogAppEvent("level_start"), std::logic_error);

  FacebookSimulation::SetInitOutcome(FacebookInitOutcome::Succeed);
  Init("retry");
  ctx_.Seconds(1.0f);
  EXPECT_EQ(ctx_.recorder().Joined(","), "first failed,retry ok");
}

TEST(FacebookNever, AStartThatNeverAnswersLeavesTheSdkUninitialised) {
  duz::test::GameTestContext ctx;
  FacebookSimulation::SetInitOutcome(FacebookInitOutcome::Never);
  bool answered = false;
  Facebook::Init([&answered] { answered = true; });
  ctx.Seconds(60.0f, 0.1f);
  EXPECT_FALSE(answered);
  EXPECT_FALSE(Facebook::IsInitialized());
}

TEST_F(FacebookTest, AppEventsAreCheckedAsTheServiceDoesAndRecordedInTheFile) {
  engine::Application::SetPersistentDataPath(ctx_.TempDir());
  EXPECT_THROW(Facebook::ActivateApp(), std::logic_error);
  Started();
  Facebook::ActivateApp();
  Facebook::LogAppEvent("level_end", 2.5f, {{"level", std::int64_t{4}}, {"result", std::string("won")}});

  // 26 parameters with valid names and values, so that only their number can cause the refusal.
  engine::SdkParameters tooMany;
  for (int i = 0; i < 26; ++i) tooMany.push_back({"p" + std::to_string(i), std::int64_t{i}});
  struct Case {
    std::string name;
    engine::SdkParameters parameters;
  };
  // Each case breaks one rule: a one-character name, a dot, a leading dash, 41 characters, a dot
  // in a parameter's name, too many parameters, and a text value of 101 characters.
  const Case refused[] = {
      {"x", {}},
      {"has.dot", {}},
      {"-dash_first", {}},
      {std::string(41, 'e'), {}},
      {"ok_name", {{"up.level", std::int64_t{3}}}},
      {"ok_name", tooMany},
      {"ok_name", {{"text", std::string(101, 'v')}}},
  };
  // Unlike an event before the start, a bad event does not throw. It leaves one log entry, hence
  // seven for the seven cases.
  for (const auto& c : refused) Facebook::LogAppEvent(c.name, std::nullopt, c.parameters);
  EXPECT_EQ(ctx_.log().Count("app event", true), 7);

  std::istringstream in(engine::Files::ReadText(engine::SdkCallLog::FilePath(ctx_.TempDir(), "facebook")).value_or(""));
  std::vector<nlohmann::ordered_json> events;
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::ordered_json::parse(line);
    if (j["call"] == "LogAppEvent") events.push_back(j["args"]);
  }
  // One accepted event and seven refused ones. Refused events are recorded too, marked with
  // "rejected", and the filter above leaves out the other calls of the run.
  ASSERT_EQ(events.size(), 8u);
  EXPECT_EQ(events[0].dump(), R"({"logEvent":"level_end","valueToSum":2.5,"parameters":{"level":4,"result":"won"}})");
  for (std::size_t i = 1; i < events.size(); ++i) EXPECT_TRUE(events[i].contains("rejected")) << events[i].dump();
}

TEST_F(FacebookTest, SwitchesAreKeptAndTheAdvertiserTrackingOneAppliesOnIosOnly) {
  Facebook::SetAutoLogAppEventsEnabled(false);
  Facebook::SetAdvertiserIDCollectionEnabled(false);
  Facebook::SetAdvertiserTrackingEnabled(true);
  Facebook::SetDataProcessingOptions({});
  engine::AudienceNetworkAdSettings::SetDataProcessingOptions({});
  EXPECT_FALSE(Facebook::autoLogAppEventsEnabled());
  EXPECT_FALSE(Facebook::advertiserIDCollectionEnabled());
  const auto& calls = Facebook::Calls();
  ASSERT_EQ(calls.size(), 5u);
  // Index 2 is the advertiser tracking call. It is recorded although it has no effect, because the
  // context does not run as iOS.
  EXPECT_EQ(calls[2].args["applied"], false);
  EXPECT_EQ(calls[4].name, "AudienceNetwork.SetDataProcessingOptions");
}

}  // namespace
