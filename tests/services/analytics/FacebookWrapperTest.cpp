/*
 * Checks how the Facebook sink treats events around the SDK's start: queued while it is down, sent
 * in order once it answers, dropped while consent is off. Each test logs through the wrapper, runs
 * Init by stepping the fixture's clock, then reads what reached the SDK from its recorded calls.
 * The simulation's latency and outcome have to be set before Init runs.
 */
#include <gtest/gtest.h>

#include "engine/async/Run.h"
#include "engine/sdk/facebook/Facebook.h"
#include "engine/sdk/facebook/FacebookSimulation.h"
#include "services/analytics/FacebookWrapper.h"
#include "tests/services/analytics/AnalyticsSinkFixture.h"
#include "tests/support/TaskRunner.h"

namespace {

using RuzaduVaved::Framework::Analytics::ExtraParams;
using RuzaduVaved::Framework::Analytics::FacebookWrapper;
using RuzaduVaved::Framework::Analytics::SharedParams;

class FacebookWrapperTest : public duz::test::AnalyticsSinkFixture {
 protected:
  std::vector<std::string> LoggedEvents() {
    std::vector<std::string> out;
    for (const auto& c : Named(engine::Facebook::Calls(), "LogAppEvent")) out.push_back(c.args["logEvent"]);
    return out;
  }
  FacebookWrapper facebook_;
};

TEST_F(FacebookWrapperTest, EventsBeforeTheSdkIsUpAreSentInOrderWithWhatJoinedTheirMapMeanwhile) {
  auto shared = std::make_shared<ExtraParams>(ExtraParams{{"progress_name", "parlen_init"}});
  facebook_.LogAppEvent("first", std::nullopt, shared);
  facebook_.LogAppEvent("second", 2.0f);
  // The back-end sink writes its user properties into the same map after the event was queued.
  (*shared)["up.isNewUser"] = 1;
  (*shared)["up.progress_name"] = "taken";
  EXPECT_TRUE(LoggedEvents().empty());
  EXPECT_EQ(facebook_.queuedCount(), 2u);

  EXPECT_TRUE(duz::test::RunToCompletion(ctx_, facebook_.Init(true, true)));
  ASSERT_EQ(LoggedEvents(), (std::vector<std::string>{"first", "second"}));
  auto first = Named(engine::Facebook::Calls(), "LogAppEvent")[0];
  EXPECT_FALSE(first.args.contains("rejected"));
  // The queue holds the shared map itself, so late additions are sent too. The "up." prefix is
  // stripped: "up.isNewUser" arrives as "isNewUser", while "up.progress_name" would clash with the
  // existing "progress_name", whose value "parlen_init" stays.
  EXPECT_EQ(first.args["parameters"].dump(), R"({"progress_name":"parlen_init","isNewUser":1})");
  EXPECT_EQ(Named(engine::Facebook::Calls(), "LogAppEvent")[1].args["valueToSum"], 2.0);
  EXPECT_EQ(Named(engine::Facebook::Calls(), "ActivateApp").size(), 1u);
  EXPECT_TRUE(ctx_.log().Has("[ZorvikFramework] Facebook initialized, tracking pending events: 2"));

  facebook_.LogAppEvent("third");
  EXPECT_EQ(LoggedEvents().back(), "third");
  EXPECT_TRUE(ctx_.log().Has("[ZorvikFramework] Facebook event sent => AppEvent:", true));
}

TEST_F(FacebookWrapperTest, ConsentOffDropsTheQueueAndLaterEventsUntilItComesBack) {
  facebook_.LogAppEvent("lost");
  facebook_.SetConsent(false);
  facebook_.LogAppEvent("also lost");
  EXPECT_EQ(facebook_.queuedCount(), 0u);
  EXPECT_TRUE(ctx_.log().Has("[ZorvikFramework] Disabling Facebook. Consent:False!"));
  EXPECT_FALSE(engine::Facebook::autoLogAppEventsEnabled());

  // Consent alone does not bring back what was dropped: only "kept", logged after this line,
  // reaches the SDK.
  facebook_.SetConsent(true);
  facebook_.LogAppEvent("kept");
  EXPECT_TRUE(duz::test::RunToCompletion(ctx_, facebook_.Init(true, true)));
  EXPECT_EQ(LoggedEvents(), (std::vector<std::string>{"kept"}));
}

TEST_F(FacebookWrapperTest, InitWaitsAtMostFiveSecondsAndALateAnswerStillSendsTheQueue) {
  engine::FacebookSimulation::SetInitLatency(8.0);
  facebook_.LogAppEvent("queued");
  // Starts as true so that the loop below can see Init finish by its false result; the frame cap
  // ends the loop if it never does.
  bool result = true;
  int framesToAnswer = 0;
  // The pointers are parameters because a coroutine copies its parameters into its frame, whereas
  // captures would stay in the closure.
  auto init = [](FacebookWrapper* fb, bool* out) -> engine::Task<> { *out = co_await fb->Init(true, true); };
  engine::RunDetached(init(&facebook_, &result));
  while (result && framesToAnswer < 1000) {
    ctx_.Frame(0.1f);
    ++framesToAnswer;
  }
  EXPECT_FALSE(result);
  EXPECT_NEAR(framesToAnswer * 0.1f, 5.0f, 0.25f);
  EXPECT_TRUE(LoggedEvents().empty());
  // The wait ended near second 5, so four more seconds pass the simulated answer at second 8, and
  // the queue goes out without another Init.
  ctx_.Seconds(4.0f, 0.1f);
  EXPECT_EQ(LoggedEvents(), (std::vector<std::string>{"queued"}));
}

TEST_F(FacebookWrapperTest, AFailedStartKeepsQueuingAndTheWaitEndsAtTheAnswer) {
  engine::FacebookSimulation::SetInitOutcome(engine::FacebookInitOutcome::Fail);
  facebook_.LogAppEvent("waiting");
  EXPECT_FALSE(duz::test::RunToCompletion(ctx_, facebook_.Init(true, true), 120));
  // A failure is not a refusal of consent, so the queue is kept and goes on growing.
  EXPECT_TRUE(ctx_.log().Has("[ZorvikFramework] Facebook failed to initialize!"));
  facebook_.LogAppEvent("still waiting");
  EXPECT_EQ(facebook_.queuedCount(), 2u);
}

}  // namespace
