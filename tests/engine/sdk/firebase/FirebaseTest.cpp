/*
 * Tests the simulated Firebase products together: the dependency check, messaging tokens,
 * analytics limits and crash reports. The check comes first in the flow, because its Available
 * answer creates the default app and lets tokens be delivered. The products write to one shared
 * call record, which the analytics and crash tests read through Last right after a call. Answers
 * and tokens arrive on later frames, so those tests step the context before they look.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/sdk/firebase/FirebaseAnalytics.h"
#include "engine/sdk/firebase/FirebaseApp.h"
#include "engine/sdk/firebase/FirebaseCrashlytics.h"
#include "engine/sdk/firebase/FirebaseMessaging.h"
#include "engine/sdk/firebase/FirebaseSimulation.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::DependencyStatus;
using engine::FirebaseAnalytics;
using engine::FirebaseApp;
using engine::FirebaseCrashlytics;
using engine::FirebaseMessaging;
using engine::FirebaseSimulation;

class FirebaseTest : public ::testing::Test {
 protected:
  // Starts a check and waits; the answers so far, oldest first.
  const std::vector<DependencyStatus>& Check(float wait) {
    // Comparing with the earlier size, not with zero, lets a test run several checks in a row, as
    // the answers pile up in one vector.
    std::size_t before = answers_.size();
    FirebaseApp::CheckAndFixDependenciesAsync([this](DependencyStatus s) { answers_.push_back(s); });
    EXPECT_EQ(answers_.size(), before) << "not inside the call";
    ctx_.Seconds(wait);
    return answers_;
  }
  // Needs at least one recorded call, as back() on an empty list is undefined. Read it before the
  // next SDK call, which may become the last one.
  const engine::SdkCall& Last() { return FirebaseApp::Calls().back(); }
  duz::test::GameTestContext ctx_;
  std::vector<DependencyStatus> answers_;
};

TEST_F(FirebaseTest, TheDependencyCheckIsAnsweredLaterAndOnlyAvailableMakesTheDefaultApp) {
  FirebaseSimulation::SetDependencyStatus(DependencyStatus::UnavailableMissing);
  FirebaseSimulation::SetDependencyCheckLatency(2.0);
  // 1.9 seconds is short of the 2.0 second latency, and the further 0.2 passes it.
  EXPECT_TRUE(Check(1.9f).empty());
  ctx_.Seconds(0.2f);
  EXPECT_EQ(answers_, std::vector<DependencyStatus>{DependencyStatus::UnavailableMissing});
  EXPECT_EQ(FirebaseApp::DefaultInstance(), nullptr);
  EXPECT_EQ(FirebaseApp::StatusName(DependencyStatus::UnavailableMissing), "UnavailableMissing");

  FirebaseSimulation::SetDependencyStatus(DependencyStatus::Available);
  EXPECT_EQ(Check(2.1f).back(), DependencyStatus::Available);
  ASSERT_NE(FirebaseApp::DefaultInstance(), nullptr);
  EXPECT_EQ(FirebaseApp::DefaultInstance()->name(), "[DEFAULT]");

  FirebaseSimulation::SetDependencyCheckLatency(std::numeric_limits<double>::infinity());
  // Still the two earlier answers: with an infinite latency the third check stays open through the
  // whole minute.
  EXPECT_EQ(Check(60.0f).size(), 2u) << "a check that never answers";
}

TEST_F(FirebaseTest, EveryTokenHandlerGetsTheTokenOnALaterFrameOnceTheAppIsAvailable) {
  std::vector<std::string> early, late, removed;
  FirebaseMessaging::AddTokenReceived([&early](const std::string& t) { early.push_back(t); });
  // Adding returns a handle, and removing by it must silence this handler alone; the vector is
  // checked at the end, after both tokens have gone out.
  auto gone = FirebaseMessaging::AddTokenReceived([&removed](const std::string& t) { removed.push_back(t); });
  FirebaseMessaging::RemoveTokenReceived(gone);
  ctx_.Seconds(1.0f);
  EXPECT_TRUE(early.empty()) << "no token before the app is available";

  // Makes the app available, which releases the token to the handler that has been waiting since
  // before the check.
  Check(0.5f);
  ASSERT_EQ(early.size(), 1u);
  EXPECT_EQ(early[0].size(), 64u);
  FirebaseMessaging::AddTokenReceived([&late](const std::string& t) { late.push_back(t); });
  EXPECT_TRUE(late.empty());
  ctx_.Frame();
  // A handler added after the token exists gets it on the next frame. Equality also shows that the
  // early handler was not given the same token twice, since both vectors hold one entry.
  EXPECT_EQ(late, early);

  // A changed token goes out again to the handlers old and new, without a new check.
  FirebaseSimulation::SetMessagingToken("refreshed");
  ctx_.Frame();
  EXPECT_EQ(early.back(), "refreshed");
  EXPECT_EQ(late.back(), "refreshed");
  EXPECT_TRUE(removed.empty());
}

TEST_F(FirebaseTest, AnalyticsKeepsTheServicesLimits) {
  const std::string key45(45, 'k');
  FirebaseAnalytics::LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                {"value", 0.0012},
                                                {"level", 7},
                                                {key45, "cut me"},
                                                {"long", std::string(150, 'v')}});
  // The 45-character name and the 150-character value are dropped whole, not shortened, and the
  // event itself is still collected with the other three.
  EXPECT_EQ(Last().args["parameters"].dump(), R"({"ad_platform":"AppLovin","value":0.0012,"level":7})");
  EXPECT_EQ(Last().args["droppedParameters"].size(), 2u);
  EXPECT_EQ(Last().args["collected"], true);

  // Refused in turn for being empty, starting with a digit, holding a space, using a reserved
  // prefix, and running to 41 characters.
  for (const std::string& name :
       std::vector<std::string>{"", "1st", "has space", "firebase_mine", std::string(41, 'e')}) {
    FirebaseAnalytics::LogEvent(name);
    EXPECT_TRUE(Last().args.contains("rejected")) << name;
    EXPECT_EQ(Last().args["collected"], false) << name;
  }

  // The first value has 30 characters and is kept. The second has 37, and the third property's
  // name has 25; both are refused, so reading them back gives an empty string.
  FirebaseAnalytics::SetUserProperty("internet_status", "ReachableViaCarrierDataNetwork");
  FirebaseAnalytics::SetUserProperty("idfv", std::string(37, 'a'));
  FirebaseAnalytics::SetUserProperty("a_very_long_property_name", "x");
  EXPECT_EQ(FirebaseAnalytics::userProperty("internet_status"), "ReachableViaCarrierDataNetwork");
  EXPECT_EQ(FirebaseAnalytics::userProperty("idfv"), "");
  EXPECT_EQ(FirebaseAnalytics::userProperty("a_very_long_property_name"), "");

  FirebaseAnalytics::SetAnalyticsCollectionEnabled(false);
  FirebaseAnalytics::LogEvent(std::string(FirebaseAnalytics::kEventScreenView),
                              {{std::string(FirebaseAnalytics::kParameterScreenName), "Loading"}});
  // Switched-off collection is told apart from refusal: the event is valid and recorded, but
  // neither collected nor marked as rejected.
  EXPECT_EQ(Last().args["collected"], false);
  EXPECT_FALSE(Last().args.contains("rejected"));
}

TEST_F(FirebaseTest, ANonFatalReportCarriesTheKeysTheUserIdAndTheRecentLog) {
  FirebaseCrashlytics::SetCustomKey("levelNumber", "4");
  FirebaseCrashlytics::SetCustomKey("levelId", "Lvl_A");
  FirebaseCrashlytics::SetUserId("0f6e2c1a-4b1d-4c9e-9a55-3d2b1e0f9a77");
  for (int i = 0; i < 70; ++i) FirebaseCrashlytics::Log("line " + std::to_string(i));
  FirebaseCrashlytics::LogException(std::runtime_error("TRoas event exception: boom"));
  const auto& report = Last().args;
  EXPECT_EQ(report["type"], "std::runtime_error");
  EXPECT_EQ(report["message"], "TRoas event exception: boom");
  // The keys come out sorted by name, not in the order they were set.
  EXPECT_EQ(report["customKeys"].dump(), R"({"levelId":"Lvl_A","levelNumber":"4"})");
  EXPECT_EQ(report["userId"], "0f6e2c1a-4b1d-4c9e-9a55-3d2b1e0f9a77");
  ASSERT_EQ(report["logs"].size(), 64u);
  EXPECT_EQ(report["logs"][0], "line 6");
  EXPECT_EQ(report["sent"], true);

  FirebaseCrashlytics::SetCrashlyticsCollectionEnabled(false);
  FirebaseCrashlytics::LogException(std::logic_error("quiet"));
  EXPECT_EQ(Last().args["sent"], false);
}

}  // namespace
