/*
 * Exercises the start-up sequence of the framework handler from first frame to ready state, and
 * the ways it can go wrong. Most tests script the fakes or seed the preferences, boot the scene,
 * let simulated time run and compare the reported steps, progress, crashes and stored data.
 * Parameterised suites cover steps that fail or hang, the update popup that halts start-up, and
 * the bookkeeping of A/B tests. The last tests look at pauses, the load reminder and exceptions
 * that cut the sequence short.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/common/ZorvikFrameworkData.h"
#include "framework/popup/UpdatePopup.h"
#include "framework/popup/ZorvikPopupHandler.h"
#include "tests/framework/facade/StartupFixture.h"
#include "tests/support/ExpectNear.h"

using namespace duz::test;
using RuzaduVaved::Framework::ZorvikFramework;
using RuzaduVaved::Framework::Data::ZorvikFrameworkData;

namespace {

// The exact order of reports in a good run. Status 0 marks the start of a step and 1 its success.
// The rating and notification steps report only their start, so they have no second entry.
const Steps kNormalStartUp = {
    {"parlen_init", 0},          {"parlen_init", 1},
    {"parlen_session", 0},       {"parlen_session", 1},
    {"parlen_analytics", 0},     {"parlen_analytics", 1},
    {"parlen_assets", 0},        {"parlen_assets", 1},
    {"firebase_app_init", 0},    {"firebase_app_init", 1},
    {"parlen_privacy", 0},       {"parlen_privacy", 1},
    {"parlen_appconfiguration", 0}, {"parlen_appconfiguration", 1},
    {"parlen_player_comm", 0},   {"parlen_player_comm", 1},
    {"parlen_common_await", 0},  {"parlen_common_await", 1},
    {"ads_service_install", 0},  {"ads_service_install", 1},
    {"analytics_init", 0},       {"analytics_init", 1},
    {"ads_service_init", 0},     {"ads_service_init", 1},
    {"rating_service_init", 0},  {"notification_service_init", 0},
};

using StartupTest = StartupFixture;

TEST_F(StartupTest, NormalStartUpReportsEveryStepInOrderAndTheProgress) {
  Handler* handler = Boot();
  ASSERT_NE(handler, nullptr);
  EXPECT_FALSE(handler->IsInitialized());
  ASSERT_TRUE(RunUntilInitialized(handler));
  // Two further frames run before the lists are compared, so an extra late report would make them
  // differ.
  ctx.Frames(2);

  EXPECT_EQ(steps(), kNormalStartUp);
  // The floats are compared exactly, so a changed, missing or repeated progress value fails the
  // test.
  EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}));
  EXPECT_TRUE(ZorvikFramework::IsReady());
  EXPECT_EQ(ZorvikFrameworkData::SessionCount(), 1);
  // Analytics must see the user as new while it initialises, yet the flag is already cleared once
  // start-up is over. Clearing it earlier would break the first expectation.
  EXPECT_EQ(services.analytics.newUserAtInit, true);
  EXPECT_FALSE(ZorvikFrameworkData::IsNewUser());
  // The joined text has to contain these three calls side by side, which proves that consent is
  // set before the ad service initialises.
  EXPECT_TRUE(calls.Joined("|").find("Ads.SetConsent 1|log_progress ads_service_init 0|Ads.Init") != std::string::npos)
      << calls.Joined("|");
  EXPECT_TRUE(calls.Joined("|").find("SetCurrentScene Loading") != std::string::npos);
  EXPECT_TRUE(calls.Joined("|").find("Crashlytics.SetCustomKey ZorvikFrameworkAppVersion " +
                                     engine::Application::version()) != std::string::npos);
  EXPECT_TRUE(services.analytics.crashes.empty());
  // The handler has moved to the scene that survives loading, so a scene change does not destroy
  // it.
  EXPECT_EQ(handler->gameObject()->scene().name(), "DontDestroyOnLoad");
}

TEST_F(StartupTest, TheCalendarJoinsTheCommonWaitWhenSwitchedOnAndTheConfigurationStepGoesWhenOff) {
  SetRemote("hasParlenLiveOpsCalendar", "true");
  SetRemote("hasParlenConfiguration", "false");
  engine::PlayerPrefs::SetString(Handler::kAbTestsKey, "[]");
  Handler* handler = Boot();
  ASSERT_TRUE(RunUntilInitialized(handler));
  // Status 1 for the player communication and calendar steps means that they were launched. Their
  // completion is awaited together in the common step, which therefore has to follow both.
  Steps expected = {{"parlen_player_comm", 0}, {"parlen_player_comm", 1}, {"parlen_event_calendar", 0},
                    {"parlen_event_calendar", 1}, {"parlen_common_await", 0}, {"parlen_common_await", 1}};
  // Looks up where the expected run begins and compares only that stretch, leaving the rest of the
  // sequence to the normal start-up test.
  auto first = std::find(steps().begin(), steps().end(), expected.front());
  ASSERT_NE(first, steps().end());
  EXPECT_EQ(Steps(first, first + static_cast<long>(expected.size())), expected);
  EXPECT_EQ(StatusOf("parlen_appconfiguration"), -1);
  EXPECT_EQ(engine::PlayerPrefs::GetString(Handler::kAbTestsKey), "[]");
}

struct GuardedCase {
  const char* name;
  std::function<void(FakeFrameworkServices&)> script;
  const char* step;
  float secondsToStatus2;  // of scaled time after the start-up began
  // How many crash reports the case should leave with analytics.
  int crashes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const GuardedCase& c, std::ostream* os) { *os << c.name; }

class GuardedStepTest : public StartupFixture, public ::testing::WithParamInterface<GuardedCase> {};

// Each guarded step that fails, throws or hangs reports 2 (a hang at its time-out) and the
// start-up goes on to the end; only the remote configuration also reports a crash.
TEST_P(GuardedStepTest, FailsWithStatus2AndTheStartUpGoesOn) {
  const GuardedCase& c = GetParam();
  // The calendar is switched on for all cases, since the one that makes it fail needs it to take
  // part in start-up.
  SetRemote("hasParlenLiveOpsCalendar", "true");
  c.script(services);
  Handler* handler = Boot();
  ctx.Frame();  // the start-up begins in this frame
  double started = ctx.engine().time().time;
  // A step may already fail within the frame just run, which counts as 0 seconds. Otherwise -1
  // stands for "not seen yet", and if it stays so the check below fails, because -1 is far from
  // any expected time.
  double failedAt = StatusOf(c.step) == 2 ? 0.0 : -1.0;
  while (!handler->IsInitialized() && ctx.engine().time().time - started < 40.0) {
    ctx.Frame();
    // Only the first sighting is kept, so the value is the moment of failure and not the end of
    // start-up.
    if (failedAt < 0 && StatusOf(c.step) == 2) failedAt = ctx.engine().time().time - started;
  }
  ASSERT_TRUE(handler->IsInitialized());
  // The tolerance is there because time moves in whole frames, so a time-out is noticed slightly
  // after it is due.
  EXPECT_NEAR(failedAt, c.secondsToStatus2, 0.05) << c.step;
  // The notification step is the last one, so its report shows that the sequence ran through to
  // the end.
  EXPECT_EQ(StatusOf("notification_service_init"), 0);
  EXPECT_EQ(static_cast<int>(services.analytics.crashes.size()), c.crashes);
}

// Failures and exceptions show at once, hangs after 5 seconds, or 10 for the configuration. A
// hanging player communication launches normally and so fails in the common wait, whereas one that
// throws fails in its own step. The case names become test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, GuardedStepTest,
    ::testing::Values(
        GuardedCase{"SessionFails", [](FakeFrameworkServices& s) { s.session.init = StepScript::Fails(); },
                    "parlen_session", 0.0f, 0},
        GuardedCase{"SessionHangs", [](FakeFrameworkServices& s) { s.session.init = StepScript::Hangs(); },
                    "parlen_session", 5.0f, 0},
        GuardedCase{"BackEndAnalyticsThrows",
                    [](FakeFrameworkServices& s) { s.parlenAnalytics.init = StepScript::Throws(); },
                    "parlen_analytics", 0.0f, 0},
        GuardedCase{"AssetsThrow", [](FakeFrameworkServices& s) { s.assets.init = StepScript::Throws(); },
                    "parlen_assets", 0.0f, 0},
        GuardedCase{"FirebaseHangs", [](FakeFrameworkServices& s) { s.firebaseApp.init = StepScript::Hangs(); },
                    "firebase_app_init", 5.0f, 0},
        GuardedCase{"ConfigurationFails",
                    [](FakeFrameworkServices& s) { s.configuration.init = StepScript::Fails(); },
                    "parlen_appconfiguration", 0.0f, 1},
        GuardedCase{"ConfigurationHangs",
                    [](FakeFrameworkServices& s) { s.configuration.init = StepScript::Hangs(); },
                    "parlen_appconfiguration", 10.0f, 1},
        GuardedCase{"PlayerCommThrows", [](FakeFrameworkServices& s) { s.playerComm.init = StepScript::Throws(); },
                    "parlen_player_comm", 0.0f, 0},
        GuardedCase{"PlayerCommHangs", [](FakeFrameworkServices& s) { s.playerComm.init = StepScript::Hangs(); },
                    "parlen_common_await", 5.0f, 0},
        GuardedCase{"CalendarFails", [](FakeFrameworkServices& s) { s.calendar.init = StepScript::Fails(); },
                    "parlen_common_await", 0.0f, 0},
        GuardedCase{"SessionServiceMissing", [](FakeFrameworkServices& s) { s.parlenInstaller.session = nullptr; },
                    "parlen_session", 0.0f, 0}),
    [](const ::testing::TestParamInfo<GuardedCase>& info) { return std::string(info.param.name); });

// A time-out does not stop the fetch: rules that arrive after it are not processed.
TEST_F(StartupTest, RulesArrivingAfterTheConfigurationTimeOutAreIgnored) {
  // Twelve seconds is past the 10-second limit of the configuration step, so the rules come too
  // late.
  services.configuration.init = StepScript::CompletesAfter(12.0f);
  services.configuration.rules = std::vector<std::string>{"exp1.a"};
  Handler* handler = Boot();
  ASSERT_TRUE(RunUntilInitialized(handler));
  // Start-up ends only after the 10-second time-out, so 5 more seconds carry the clock beyond
  // second 12, when the fetch completes.
  ctx.Seconds(5.0f);
  EXPECT_EQ(StatusOf("parlen_appconfiguration"), 2);
  ASSERT_EQ(services.analytics.crashes.size(), 1u);
  // A result of 0 from rfind with position 0 means that the text starts with this prefix; what
  // follows it is left open.
  EXPECT_EQ(services.analytics.crashes[0].rfind("Parlen AppConfiguration Timeout or Exception. ", 0), 0u);
  EXPECT_TRUE(services.analytics.abStarts.empty());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(Handler::kAbTestsKey));
}

struct GateCase {
  const char* sceneName;
  const char* latest;
  const char* installed;
  // True when start-up is expected to halt at the update popup.
  bool gated;
};

void PrintTo(const GateCase& c, std::ostream* os) {
  *os << c.sceneName << " latest '" << c.latest << "' installed '" << c.installed << "'";
}

class UpdateGateTest : public StartupFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(UpdateGateTest, StopsAtTheUpdatePopupOnlyInTheMainSceneWithANewerVersion) {
  const GateCase& c = GetParam();
  engine::Application::SetVersion(c.installed);
  SetRemote("latestAppVersion", c.latest);
  Handler* handler = Boot(std::string("Scenes/") + c.sceneName);
  // A fixed time is used because a gated handler does not become initialised, and waiting for it
  // would use up the whole 30-second limit.
  ctx.Seconds(3.0f);
  EXPECT_EQ(handler->IsInitialized(), !c.gated);
  EXPECT_EQ(handler->IsUpdateGated(), c.gated);
  auto* popups = handler->PopupHandler();
  ASSERT_NE(popups, nullptr);
  EXPECT_EQ(popups->activePopups().size(), c.gated ? 1u : 0u);
  if (c.gated) {
    // The popup report must be the last one: nothing after the gate may run. Progress stops at
    // 0.7, no session is counted, the user stays new and no ad service is set.
    EXPECT_EQ(steps().back(), (std::pair<std::string, int>{"update_popup", 0}));
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.7f}));
    EXPECT_EQ(ZorvikFrameworkData::SessionCount(), 0);
    EXPECT_TRUE(ZorvikFrameworkData::IsNewUser());
    EXPECT_EQ(handler->AdsService(), nullptr);
    EXPECT_FALSE(ZorvikFramework::IsReady());
  } else {
    EXPECT_EQ(StatusOf("update_popup"), -1);
  }
}

// Only the first row is gated: 1.3 is newer than 1.2.9 because 3 beats 2 in the second piece. An
// older, empty or equal latest version lets start-up pass, and the "_internal" suffix does not
// count. In the last row 9.0 is newer, but the scene is not the main one.
INSTANTIATE_TEST_SUITE_P(Versions, UpdateGateTest,
                         ::testing::Values(GateCase{"ZorvikMainScene", "1.3", "1.2.9", true},
                                           GateCase{"ZorvikMainScene", "0.0.0", "1.2.9", false},
                                           GateCase{"ZorvikMainScene", "", "1.2.9", false},
                                           GateCase{"ZorvikMainScene", "1.2", "1.2_internal", false},
                                           GateCase{"OtherFirstScene", "9.0", "1.0", false}));

// Seeds the stored list and the delivered rules, then names the tests expected to start and
// finish, the value of the user property and the list stored afterwards.
struct AbCase {
  const char* name;
  std::string stored;
  std::vector<std::string> rules;
  std::vector<std::string> started;
  std::vector<std::string> finished;
  int hasTests;
  std::string storedAfter;
};

void PrintTo(const AbCase& c, std::ostream* os) { *os << c.name; }

class AbTestBookkeepingTest : public StartupFixture, public ::testing::WithParamInterface<AbCase> {};

TEST_P(AbTestBookkeepingTest, StartsNewTestsFinishesGoneOnesAndStoresTheCurrentList) {
  const AbCase& c = GetParam();
  // An empty text means that no preference is written at all.
  if (!c.stored.empty()) engine::PlayerPrefs::SetString(Handler::kAbTestsKey, c.stored);
  services.configuration.rules = c.rules;
  Handler* handler = Boot();
  ASSERT_TRUE(RunUntilInitialized(handler));
  EXPECT_EQ(services.analytics.abStarts, c.started);
  EXPECT_EQ(services.analytics.abFinishes, c.finished);
  // Asserted first, because calling back() on an empty vector is undefined.
  ASSERT_FALSE(services.analytics.userProperties.empty());
  EXPECT_EQ(services.analytics.userProperties.back().first, "HasParlenABTest");
  EXPECT_EQ(services.analytics.userProperties.back().second, c.hasTests);
  EXPECT_EQ(engine::PlayerPrefs::GetString(Handler::kAbTestsKey), c.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AbTestBookkeepingTest,
    ::testing::Values(
        AbCase{"PartExample", R"([{"Key":"exp1","Value":"a"},{"Key":"old","Value":"x"}])",
               {"exp1.a", "exp2.b.c", "noversion"}, {"exp2.b"}, {"old.x"}, 1,
               R"([{"Key":"exp1","Value":"a"},{"Key":"exp2","Value":"b"}])"},
        AbCase{"NoRules", R"([{"Key":"exp1","Value":"a"}])", {}, {}, {"exp1.a"}, 0, "[]"},
        AbCase{"VariantChanged", R"([{"Key":"exp1","Value":"a"}])", {"exp1.b"}, {"exp1.b"}, {"exp1.a"}, 1,
               R"([{"Key":"exp1","Value":"b"}])"},
        AbCase{"UnreadableStore", "{not json", {"exp1.a"}, {"exp1.a"}, {}, 1, R"([{"Key":"exp1","Value":"a"}])"}),
    [](const ::testing::TestParamInfo<AbCase>& info) { return std::string(info.param.name); });

TEST_F(StartupTest, AnUnreadableStoredListIsLoggedAsAnError) {
  engine::PlayerPrefs::SetString(Handler::kAbTestsKey, "{not json");
  // No rules are delivered, so the error can only come from reading the stored text.
  services.configuration.rules = std::vector<std::string>{};
  ASSERT_TRUE(RunUntilInitialized(Boot()));
  EXPECT_TRUE(ctx.log().Has("The stored A/B tests could not be read", true));
}

TEST_F(StartupTest, PausesReachTheServicesAndFullScreenAdsPauseLikeTheApplication) {
  Handler* handler = Boot();
  std::vector<bool> facade;
  ZorvikFramework::OnApplicationPaused.Subscribe([&facade](bool p) { facade.push_back(p); });
  ctx.engine().SetPaused(true);
  EXPECT_EQ(calls.calls().back(), "ParlenHandler.OnApplicationPaused 1");
  // The ad service must not be told of a pause while start-up is still unfinished.
  EXPECT_EQ(calls.Joined("|").find("Ads.OnApplicationPaused"), std::string::npos);
  ctx.engine().SetPaused(false);
  ASSERT_TRUE(RunUntilInitialized(handler));
  calls.Clear();

  ctx.engine().SetPaused(true);
  // After start-up one pause reaches analytics, ads and the back-end handler, in this order.
  EXPECT_EQ(calls.Joined("|"), "Analytics.OnApplicationPaused 1|Ads.OnApplicationPaused 1|ParlenHandler.OnApplicationPaused 1");
  ctx.engine().SetPaused(false);
  // A full-screen ad that opens counts as a pause and one that closes as a resume.
  services.ads.OnInterstitialShown.Raise(true);
  services.ads.OnInterstitialShown.Raise(false);
  services.ads.OnRewardedShown.Raise(true);
  EXPECT_EQ(facade, (std::vector<bool>{true, false, true, false, true}));
  // Analytics receives seven changes: four from the two pause and resume pairs and three from the
  // ad events. Facade listeners hear five.
  EXPECT_EQ(services.analytics.pauses, (std::vector<bool>{true, false, true, false, true, false, true}));
}

TEST_F(StartupTest, TheGameLoadCheckComplainsOnceAfter30SecondsOnlyWithoutTheCall) {
  Handler* handler = Boot();
  ASSERT_TRUE(RunUntilInitialized(handler));
  // The two waits add up to 30.5 seconds after initialisation, so the reminder has to fall between
  // the two checks. The further 40 seconds show that it does not repeat.
  ctx.Seconds(29.0f);
  EXPECT_FALSE(ctx.log().Has("YOU NEED TO CALL ZorvikFramework.GameLoadCompleted()", true));
  ctx.Seconds(1.5f);
  EXPECT_EQ(ctx.log().Count("YOU NEED TO CALL ZorvikFramework.GameLoadCompleted()", true), 1);
  ctx.Seconds(40.0f);
  EXPECT_EQ(ctx.log().Count("YOU NEED TO CALL ZorvikFramework.GameLoadCompleted()", true), 1);
}

TEST_F(StartupTest, GameLoadCompletedWithinTheTimeKeepsTheCheckQuiet) {
  Handler* handler = Boot();
  ASSERT_TRUE(RunUntilInitialized(handler));
  ctx.Seconds(10.0f);
  ZorvikFramework::GameLoadCompleted();
  // Together with the first 10 seconds this passes the 30-second mark, where the reminder would
  // otherwise appear.
  ctx.Seconds(25.0f);
  EXPECT_FALSE(ctx.log().Has("YOU NEED TO CALL", true));
}

// An unguarded step that throws before the ad service exists: logged, reported once, and the game
// goes on with a facade whose ad operations answer "no".
TEST_F(StartupTest, AnExceptionBeforeTheAdServiceStillInitialisesAndLeavesTheFacadeSafe) {
  services.parlenHandler.init = StepScript::Throws();
  Handler* handler = Boot();
  ASSERT_TRUE(RunUntilInitialized(handler, 2.0f));
  // This step has no guard, so the exception ends the sequence with only its start reported:
  // neither a 1 nor a 2 follows.
  EXPECT_EQ(steps(), (Steps{{"parlen_init", 0}}));
  EXPECT_TRUE(ctx.log().Has("[ZorvikFramework] ZorvikFramework Init Exception. ", true));
  ASSERT_EQ(services.analytics.crashes.size(), 1u);
  EXPECT_EQ(services.analytics.crashes[0].rfind("ZorvikFramework Init Exception. ", 0), 0u);
  EXPECT_EQ(handler->AdsService(), nullptr);

  std::vector<bool> answers;
  // Callbacks must still be called, with false, or a game waiting for the ad to end would not
  // continue.
  ZorvikFramework::ShowInterstitial("levelcompleted", [&answers](bool shown) { answers.push_back(shown); });
  ZorvikFramework::ShowRewardedVideo("skip_button", [&answers](bool earned) { answers.push_back(earned); });
  ZorvikFramework::ForceToShowInterstitial([&answers](bool shown) { answers.push_back(shown); });
  ZorvikFramework::ShowBanner();
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(ZorvikFramework::HasRewardedVideo());
  EXPECT_FALSE(ZorvikFramework::HasInterstitial());
  EXPECT_EQ(ZorvikFramework::GetSecondsSinceLastAd(), 0);
  // Seven facade calls were made above, each expected to log at least one warning.
  EXPECT_GE(ctx.log().Count("no ad service yet", true), 7);
}

TEST_F(StartupTest, AnExceptionAfterTheAdServiceEndsTheSequenceButTheGameGoesOn) {
  // The missing session is caught by its guarded step and start-up continues. The missing
  // analytics is what ends the sequence, at a point where the ad service already exists.
  services.parlenInstaller.session = nullptr;
  services.analyticsInstaller.analytics = nullptr;
  Handler* handler = Boot();
  ASSERT_TRUE(RunUntilInitialized(handler, 2.0f));
  EXPECT_NE(handler->AdsService(), nullptr);
  EXPECT_TRUE(ctx.log().Has("No ZorvikAnalytics is bound", true));
  EXPECT_EQ(ZorvikFrameworkData::SessionCount(), 1);
  // The session is already counted, but the new-user flag is still set because the sequence
  // stopped before clearing it.
  EXPECT_TRUE(ZorvikFrameworkData::IsNewUser());
}

}  // namespace
