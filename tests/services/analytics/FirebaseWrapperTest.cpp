/*
 * Checks the three Firebase wrappers together: the app wrapper's Init runs the dependency check
 * and, on success, switches on the analytics and crash reporting wrappers it was given. Until
 * then, calls to those two are dropped and not queued. The tests start the app through Start, then
 * read the parameters as the SDK recorded them, after cutting and conversion to text.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/DeviceIdentity.h"
#include "engine/sdk/firebase/FirebaseApp.h"
#include "engine/sdk/firebase/FirebaseSimulation.h"
#include "services/analytics/FirebaseAnalyticsWrapper.h"
#include "services/analytics/FirebaseAppWrapper.h"
#include "services/analytics/FirebaseCrashlyticsWrapper.h"
#include "tests/services/analytics/AnalyticsSinkFixture.h"
#include "tests/support/TaskRunner.h"

namespace {

using RuzaduVaved::Framework::Analytics::ExtraParams;
using RuzaduVaved::Framework::Analytics::FirebaseAnalyticsWrapper;
using RuzaduVaved::Framework::Analytics::FirebaseAppWrapper;
using RuzaduVaved::Framework::Analytics::FirebaseCrashlyticsWrapper;

class FirebaseWrapperTest : public duz::test::AnalyticsSinkFixture {
 protected:
  bool Start() { return duz::test::RunToCompletion(ctx_, app_.Init()); }
  std::vector<engine::SdkCall> Events() { return Named(engine::FirebaseApp::Calls(), "Analytics.LogEvent"); }

  FirebaseAnalyticsWrapper analytics_;
  FirebaseCrashlyticsWrapper crashlytics_;
  // Holds pointers to the two wrappers above, so it is declared after them and destroyed before
  // them.
  FirebaseAppWrapper app_{&analytics_, &crashlytics_};
};

TEST_F(FirebaseWrapperTest, NothingReachesFirebaseBeforeItIsReadyAndASecondInitGivesFalse) {
  analytics_.LogAppEvent("log_progress", {{"progress_name", "parlen_init"}});
  analytics_.SetUserProperty("a", "1");
  crashlytics_.SetCustomKey("k", "v");
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(Named(engine::FirebaseApp::Calls(), "Crashlytics.SetCustomKey").empty());

  EXPECT_TRUE(Start());
  EXPECT_TRUE(analytics_.IsInitialized());
  EXPECT_TRUE(crashlytics_.IsInitialized());
  EXPECT_TRUE(ctx_.log().Has("Firebase is ready to use.", true));
  EXPECT_FALSE(Start());
  analytics_.LogAppEvent("log_progress", {{"progress_name", "firebase_app_init"}});
  // One event, not two: the one logged before the start was lost, unlike in the Facebook and
  // GameAnalytics sinks, which keep a queue.
  EXPECT_EQ(Events().size(), 1u);
}

TEST_F(FirebaseWrapperTest, AFailedDependencyCheckLeavesEverythingOff) {
  // Has to be set before Start, since the check happens inside Init.
  engine::FirebaseSimulation::SetDependencyStatus(engine::DependencyStatus::UnavailableMissing);
  EXPECT_FALSE(Start());
  EXPECT_TRUE(ctx_.log().Has("Could not resolve all Firebase dependencies: UnavailableMissing.", true));
  analytics_.LogAppEvent("x");
  crashlytics_.LogException(std::runtime_error("lost"));
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(Named(engine::FirebaseApp::Calls(), "Crashlytics.LogException").empty());
}

TEST_F(FirebaseWrapperTest, KeysAndValuesAreCutToTheLimitsAndEveryValueGoesAsText) {
  ASSERT_TRUE(Start());
  // Both are over the limits: the key is cut from 45 to 40 characters and the value from 150 to
  // 100, with one log line for each cut.
  std::string key45(45, 'k');
  std::string value150(150, 'v');
  analytics_.LogAppEvent("custom_ad_impression", {{"revenue", 0.0012}, {key45, value150}, {"ok", true}});
  ASSERT_EQ(Events().size(), 1u);
  auto params = Events()[0].args["parameters"];
  EXPECT_EQ(params["revenue"], "0.0012");
  EXPECT_EQ(params["ok"], "True");
  EXPECT_EQ(params[std::string(40, 'k')], std::string(100, 'v'));
  EXPECT_EQ(ctx_.log().Count("Key Length: 45! Limit is 40", true), 1);
  EXPECT_EQ(ctx_.log().Count("Value Length: 150! Limit is 100", true), 1);
}

TEST_F(FirebaseWrapperTest, TwoKeysEqualOnceCutOrAMissingValueDropTheEventWithAWarning) {
  ASSERT_TRUE(Start());
  // Forty characters fill the key limit, so the "1" and "2" appended below are cut off and both
  // keys become the same.
  std::string shared(40, 'a');
  analytics_.LogAppEvent("clash", {{shared + "1", 1}, {shared + "2", 2}});
  analytics_.LogAppEvent("missing", {{"a", nullptr}});
  // The whole event is dropped in both cases; neither goes out with the offending parameter left
  // out.
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(ctx_.log().Has("An item with the same key has already been added", true));
}

TEST_F(FirebaseWrapperTest, ScreenViewsConsentAndTheAdvertisingIdAsUserId) {
  ASSERT_TRUE(Start());
  analytics_.SetSceneView("Loading");
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].args["name"], "screen_view");
  EXPECT_EQ(Events()[0].args["parameters"]["screen_name"], "Loading");
  analytics_.SetConsent(false);
  EXPECT_TRUE(ctx_.log().Has("SetAnalyticsCollectionEnabled - Disabling Firebase analytics collection. Consent:False!", true));

  crashlytics_.InitKeys(false);
  crashlytics_.InitKeys(true);
  // Frames are stepped before the check so that an id delivered after InitKeys returns is counted
  // as well. The two calls together give one SetUserId.
  ctx_.Seconds(0.5f);
  auto ids = Named(engine::FirebaseApp::Calls(), "Crashlytics.SetUserId");
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(ids[0].args["identifier"].get<std::string>().size(), 36u);
}

}  // namespace
