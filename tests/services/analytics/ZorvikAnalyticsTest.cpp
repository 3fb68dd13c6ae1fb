/*
 * Runs the analytics hub with its real sinks, wired by the framework's installers, and checks what
 * each sink receives for one call on the hub. NewRun builds a container and brings up Firebase and
 * the back-end, InitHub then initialises the hub, and a test compares the SDKs' recorded calls,
 * the back-end's stored queue and the log. Stored data outlives a NewRun, so several runs in one
 * test act like restarts of the game on one device. The order NewRun, InitHub, events matters,
 * because events sent earlier are queued by the Facebook and GameAnalytics sinks.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/async/Run.h"
#include "engine/backend/Application.h"
#include "engine/core/Application.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/WallClock.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/sdk/facebook/Facebook.h"
#include "engine/sdk/firebase/FirebaseApp.h"
#include "engine/sdk/gameanalytics/GameAnalytics.h"
#include "framework/common/ExpBackoff.h"
#include "framework/common/ZorvikFrameworkData.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "services/analytics/AnalyticsInstaller.h"
#include "services/analytics/FirebaseAppWrapper.h"
#include "services/analytics/GameAnalyticsWrapper.h"
#include "services/analytics/ZorvikAnalytics.h"
#include "services/parlen/ParlenAnalyticsService.h"
#include "services/parlen/ParlenHandler.h"
#include "services/parlen/ParlenSessionService.h"
#include "services/parlen/ZorvikParlenInstaller.h"
#include "tests/services/analytics/AnalyticsSinkFixture.h"
#include "tests/support/TaskRunner.h"

namespace {

namespace F = RuzaduVaved::Framework;
using F::Analytics::ExtraParams;
using F::Analytics::GameEvent;
using F::Analytics::ImpressionData;
using F::Analytics::ZorvikAnalytics;
using F::Common::EndType;
using F::Common::StartType;
using Json = nlohmann::ordered_json;

constexpr std::int64_t kFirstOpen = 1700000000;  // 2023-11-14T22:13:20Z

// The hub and every sink as the framework's container makes them, with the back-end offline
// (its session exists, so its analytics queue events in the client's folder).
class ZorvikAnalyticsTest : public duz::test::AnalyticsSinkFixture {
 protected:
  void SetUp() override {
    // NewRun leaves this folder alone, so what one run stores is there for the next run of the
    // same test.
    engine::Application::SetPersistentDataPath(engine::Files::Join(ctx_.TempDir(), "data"));
    Parlen::Application::ResetForTests();
    SetNow(kFirstOpen);
    Configure(R"({"GameAnalyticsKeys": {"GameKey": {"iOS": "g", "android": "g"}, "SecretKey": {"iOS": "s", "android": "s"}}})");
  }
  void TearDown() override {
    // The container goes before the back-end is reset, so its services are gone by the time the
    // client's state is cleared.
    container_.reset();
    Parlen::Application::ResetForTests();
  }

  static void SetNow(std::int64_t unixSeconds) {
    engine::WallClock::SetOverride(engine::WallClock::TimePoint(std::chrono::seconds(unixSeconds)));
  }
  void Configure(const char* json) {
    std::vector<std::string> problems;
    ASSERT_TRUE(settings_.ReadJson(json, problems));
  }

  // A run of the game: a new container, the app platform and the back-end analytics up, the
  // hub not yet initialised.
  void NewRun() {
    // The old services are destroyed before the client they use is shut down. This also ends the
    // old hub, so a pointer to it must not be kept across runs.
    container_.reset();
    Parlen::Application::Shutdown();
    container_ = std::make_unique<engine::DiContainer>();
    container_->Bind<F::Settings::ZorvikFrameworkSettings>().FromInstance(&settings_);
    container_->Bind<F::Common::ExpBackoff>().AsTransient();
    F::Backend::ZorvikParlenInstaller parlen;
    F::Analytics::AnalyticsInstaller analytics;
    container_->Install(parlen);
    container_->Install(analytics);
    container_->Start();
    container_->Resolve<F::Backend::ParlenHandler>()->Init();
    // Detached and not awaited: with the back-end offline, the run does not depend on the session
    // finishing its start.
    engine::RunDetached(container_->Resolve<F::Backend::ParlenSessionService>()->Init());
    container_->Resolve<F::Backend::ParlenAnalyticsService>()->Init();
    // Firebase is brought up here, outside the hub's Init, so it can take events even before
    // InitHub.
    ASSERT_TRUE(duz::test::RunToCompletion(ctx_, container_->Resolve<F::Analytics::FirebaseAppWrapper>()->Init()));
    container_->Resolve<F::Analytics::GameAnalyticsWrapper>()->PrepareGameAnalytics(settings_);
    hub_ = container_->Resolve<ZorvikAnalytics>();
    // Only the log is cleared. The SDKs' recorded calls keep adding up over runs, so tests with
    // several runs read the last entry or count from a mark.
    ctx_.log().Clear();
  }
  void InitHub() {
    hub_->Init(true, true);
    ctx_.Seconds(1.0f);  // the app-event SDK answers
  }

  std::vector<engine::SdkCall> Firebase(const std::string& call) { return Named(engine::FirebaseApp::Calls(), call); }
  // The values the app platform was given for a user property, in order.
  std::vector<std::string> PropertyValues(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& c : Firebase("Analytics.SetUserProperty")) {
      if (c.args["name"] == name) out.push_back(c.args["value"]);
    }
    return out;
  }
  // The app platform's events named `name`, their parameters.
  std::vector<Json> FirebaseEvents(const std::string& name) {
    std::vector<Json> out;
    for (const auto& c : Firebase("Analytics.LogEvent")) {
      if (c.args["name"] == name) out.push_back(c.args["parameters"]);
    }
    return out;
  }
  // Reads the events from the client's queue file, where they stay because nothing is delivered
  // offline. Indexes therefore keep growing within a test: the second level end is at(1). A
  // missing file gives an empty list.
  std::vector<Json> BackEndEvents(const std::string& name) {
    std::vector<Json> out;
    Parlen::Application::Update();  // the client stores its queue at the end of its pump
    auto text = engine::Files::ReadText(engine::Files::Join(Parlen::Application::DataFolder(), "analytics-queue.json"));
    if (!text) return out;
    Json stored = Json::parse(*text);
    for (const auto& e : stored["events"]) {
      if (e["name"] == name) out.push_back(e["params"]);
    }
    return out;
  }
  // The JSON type keeps insertion order, so this shows the order in which the parameters were
  // added.
  std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> out;
    for (const auto& [k, v] : object.items()) out.push_back(k);
    return out;
  }

  static std::vector<std::string> First(std::vector<std::string> names, std::size_t n) {
    // The smaller count is used because resizing upwards would pad the list with empty names.
    names.resize(std::min(n, names.size()));
    return names;
  }

  F::Settings::ZorvikFrameworkSettings settings_;
  std::unique_ptr<engine::DiContainer> container_;
  // Owned by container_ and valid until the next NewRun.
  ZorvikAnalytics* hub_ = nullptr;
};

TEST_F(ZorvikAnalyticsTest, AFirstRunStoresTheFirstOpenBeforeTheUserPropertiesAndALaterRunKeepsIt) {
  engine::SystemInfo::SetSystemMemorySize(3725);
  NewRun();
  InitHub();
  std::vector<std::string> names;
  for (const auto& c : Firebase("Analytics.SetUserProperty")) names.push_back(c.args["name"]);
  // The list is compared whole, so a property added, removed or moved in Init changes this
  // expectation.
  EXPECT_EQ(names, (std::vector<std::string>{"isNewUser", "dev_mode", "custom_first_open_time", "device_ram", "idfv",
                                             "internet_status"}));
  EXPECT_EQ(PropertyValues("custom_first_open_time"), std::vector<std::string>{"1700000000"});
  EXPECT_EQ(PropertyValues("isNewUser"), std::vector<std::string>{"1"});
  EXPECT_EQ(PropertyValues("dev_mode"), std::vector<std::string>{"False"});
  EXPECT_EQ(PropertyValues("device_ram"), std::vector<std::string>{"3725"});
  EXPECT_EQ(PropertyValues("idfv")[0].size(), 32u);
  EXPECT_TRUE(ctx_.log().Has("Setting User Property : custom_first_open_time  *****  1700000000", true));
  // The back-end keeps them as profile fields, for its events.
  auto profile = container_->Resolve<F::Backend::ParlenAnalyticsService>()->UserProperties();
  // The profile keeps the original types, 1 and false, where Firebase was given the texts "1" and
  // "False".
  EXPECT_EQ(profile["isNewUser"], 1);
  EXPECT_EQ(profile["dev_mode"], false);

  // Saving the framework data is what makes the next run count as a returning user.
  F::Data::ZorvikFrameworkData::Save();
  SetNow(kFirstOpen + 3600);
  NewRun();
  InitHub();
  // The clock is an hour further on, but the stored time is reported again instead of the current
  // one.
  EXPECT_EQ(PropertyValues("custom_first_open_time").back(), "1700000000");
  EXPECT_EQ(PropertyValues("isNewUser").back(), "0");
}

TEST_F(ZorvikAnalyticsTest, InternetStatusGoesOnceAndAgainBeforeTheFirstEventAfterAChange) {
  NewRun();
  InitHub();
  hub_->TrackEvent("one");
  hub_->TrackEvent("two", ExtraParams{{"a", 1}});
  // Init already reported the status, so two events on an unchanged connection add no second
  // value.
  EXPECT_EQ(PropertyValues("internet_status"), std::vector<std::string>{"ReachableViaLocalAreaNetwork"});
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  std::size_t before = Firebase("Analytics.LogEvent").size();
  hub_->TrackEvent("three");
  EXPECT_EQ(PropertyValues("internet_status").back(), "NotReachable");
  // The property came before the event itself.
  auto calls = engine::FirebaseApp::Calls();
  // The search runs from the end, so it finds the latest property call and the latest event.
  auto property = std::find_if(calls.rbegin(), calls.rend(), [](const auto& c) { return c.name == "Analytics.SetUserProperty"; });
  auto event = std::find_if(calls.rbegin(), calls.rend(), [](const auto& c) { return c.name == "Analytics.LogEvent"; });
  // Distances are measured from the end of the list, so the larger one belongs to the earlier
  // call.
  EXPECT_GT(property - calls.rbegin(), event - calls.rbegin());
  EXPECT_EQ(Firebase("Analytics.LogEvent").size(), before + 1);
}

TEST_F(ZorvikAnalyticsTest, ReachDayEventsGoOnceOnExactlyTheirDay) {
  // Two entries share day 2 to show that each configured entry gives its own event; the logged
  // name comes from the day index, so both are called "reach_day_2".
  Configure(R"({"ReachDayEvents": [
    {"dayIndex": 0, "eventId": {"iOS": "d0", "android": "d0"}},
    {"dayIndex": 2, "eventId": {"iOS": "d2a", "android": "d2a"}},
    {"dayIndex": 2, "eventId": {"iOS": "d2b", "android": "d2b"}}]})");
  struct Run {
    std::int64_t secondsAfterFirstOpen;
    std::vector<std::string> sent;
  };
  // Offsets in seconds from the first open; 86400 is one day. At 2 * 86400 + 5 both day 2 entries
  // fire, and 55 seconds later they do not, since what was sent is remembered. Day 3 has no entry,
  // and the day 2 events are not repeated there.
  const Run runs[] = {
      {0, {"reach_day_0"}},
      {600, {}},                                  // the same day again
      {2 * 86400 + 5, {"reach_day_2", "reach_day_2"}},
      {2 * 86400 + 60, {}},
      {3 * 86400, {}},
  };
  for (const auto& run : runs) {
    SetNow(kFirstOpen + run.secondsAfterFirstOpen);
    NewRun();
    // The Facebook calls of earlier runs are still in the list, so only those after this mark
    // belong to the current run.
    std::size_t before = Named(engine::Facebook::Calls(), "LogAppEvent").size();
    InitHub();
    std::vector<std::string> sent;
    auto events = Named(engine::Facebook::Calls(), "LogAppEvent");
    for (std::size_t i = before; i < events.size(); ++i) {
      std::string name = events[i].args["logEvent"];
      if (name.starts_with("reach_day_")) sent.push_back(name);
    }
    EXPECT_EQ(sent, run.sent) << run.secondsAfterFirstOpen;
    // Carries the record of what was sent over to the next pass, which stands for a restart.
    F::Data::ZorvikFrameworkData::Save();
  }
}

TEST_F(ZorvikAnalyticsTest, WithoutAUsableFirstOpenTimeNoReachDayEventGoesAndInitGoesOn) {
  Configure(R"({"ReachDayEvents": [{"dayIndex": 0, "eventId": {"iOS": "d0", "android": "d0"}}]})");
  F::Data::ZorvikFrameworkData::Save();  // not a new user, so Init writes no first-open time
  // Four kinds of unusable time: empty, not a number, too large for 64 bits, and a number that
  // does parse but lies in the year 10000 as Unix seconds.
  for (const char* stored : {"", "soon", "99999999999999999999", "253402300800"}) {
    engine::PlayerPrefs::SetString(ZorvikAnalytics::kFirstOpenTimeKey, stored);
    NewRun();
    EXPECT_NO_THROW(InitHub()) << stored;
    EXPECT_FALSE(ctx_.log().Has("reach_day_", true)) << stored;
    // The stored text is still reported as it is, although no day could be worked out from it.
    EXPECT_EQ(PropertyValues("custom_first_open_time").back(), stored);
  }
}

TEST_F(ZorvikAnalyticsTest, ARegularEventGoesToTheFourSinksInOrderAndOnlyTheBackEndAddsTheUserProperties) {
  NewRun();
  InitHub();
  hub_->SetUserProperty("level", 4);
  // Removes the lines written by Init and SetUserProperty, so the order below is that of one
  // event.
  ctx_.log().Clear();
  hub_->TrackEvent("shop_opened", ExtraParams{{"tab", "outfits"}, {"coins", 120}});
  std::vector<std::string> order;
  // The sinks keep separate call lists with no common order, so the order between them is read
  // from the log line each one writes.
  for (const auto& m : ctx_.log().Messages()) {
    if (m.find("Facebook event sent") != std::string::npos) order.push_back("facebook");
    if (m.find("GameAnalytics event sent") != std::string::npos) order.push_back("gameanalytics");
    if (m.find("LogEvent Key: shop_opened") != std::string::npos) order.push_back("firebase");
    if (m.find("Tracking Parlen Event : shop_opened") != std::string::npos) order.push_back("backend");
  }
  EXPECT_EQ(order, (std::vector<std::string>{"facebook", "gameanalytics", "firebase", "backend"}));
  // The back-end sink runs last and adds its "up." entries after Firebase has taken the
  // parameters, so these two are all Firebase sees.
  EXPECT_EQ(Keys(FirebaseEvents("shop_opened").at(0)), (std::vector<std::string>{"tab", "coins"}));
  auto backEnd = BackEndEvents("shop_opened");
  ASSERT_EQ(backEnd.size(), 1u);
  EXPECT_EQ(backEnd[0]["up.level"], 4);
  // Device values such as idfv are set as user properties but are not attached to each back-end
  // event.
  EXPECT_FALSE(backEnd[0].contains("up.idfv"));
  EXPECT_TRUE(ctx_.log().Has("Tracking Regular Event : shop_opened\n  ***** tab : outfits\n  ***** coins : 120", true));
}

TEST_F(ZorvikAnalyticsTest, BadNamesAndParametersAreOnlyLoggedAndANullMapIsAnEmptyOne) {
  NewRun();
  InitHub();
  hub_->TrackEvent("", ExtraParams::object());
  EXPECT_TRUE(ctx_.log().Has("Event name can not be null or empty!", true));
  // The empty name is reported in the log, yet the event still reaches the sinks.
  EXPECT_EQ(BackEndEvents("").size(), 1u);
  EXPECT_EQ(FirebaseEvents("").size(), 1u);
  hub_->TrackEvent("bad", ExtraParams{{"", 1}, {"b", ""}, {"c", nullptr}, {"d", 1}});
  // Three of the four are reported: the empty key, the empty text and the null. Only the back-end
  // is checked for this event, because the Firebase wrapper drops an event that has a null value.
  EXPECT_EQ(ctx_.log().Count("Event parameters can not be null or empty!", true), 3);
  EXPECT_EQ(BackEndEvents("bad").size(), 1u);
  // A default-constructed ExtraParams is JSON null, unlike ExtraParams::object(), which is an
  // empty map; the sinks have to receive an object in both cases.
  hub_->TrackEvent("none", ExtraParams());
  ASSERT_EQ(BackEndEvents("none").size(), 1u);
  EXPECT_TRUE(BackEndEvents("none")[0].is_object());
  EXPECT_EQ(FirebaseEvents("none").size(), 1u);
}

TEST_F(ZorvikAnalyticsTest, UserPropertiesWithoutValuesAndEmptyKeys) {
  NewRun();
  InitHub();
  hub_->SetUserProperty("x", nullptr);
  // Set on its own, a null value is passed on as the text "null".
  EXPECT_EQ(PropertyValues("x"), std::vector<std::string>{"null"});
  EXPECT_EQ(container_->Resolve<F::Backend::ParlenAnalyticsService>()->UserProperties()["x"], "null");
  auto keys = Named(engine::FirebaseApp::Calls(), "Crashlytics.SetCustomKey");
  EXPECT_EQ(keys.back().args["value"], "null");

  // Set as a group, the rules differ: the entry with the empty key and the one with the null value
  // are left out.
  hub_->SetUserProperties(ExtraParams{{"a", 1}, {"", 2}, {"b", nullptr}});
  EXPECT_EQ(PropertyValues("a"), std::vector<std::string>{"1"});
  EXPECT_TRUE(PropertyValues("b").empty());
  // The group replaces the whole back-end profile instead of joining it: "x", set just before, is
  // gone as well.
  EXPECT_EQ(container_->Resolve<F::Backend::ParlenAnalyticsService>()->UserProperties().dump(), R"({"a":1})");
  EXPECT_TRUE(ctx_.log().Has(R"(Setting User Properties : {"a":1})", true));
}

TEST_F(ZorvikAnalyticsTest, LevelEventsCarryTheirParametersInOrderAndThePlayedTimeWithoutPauses) {
  Configure(R"({"ReachLevelEvents": [{"levelIndex": 3, "eventId": {"iOS": "l3", "android": "l3"}}]})");
  NewRun();
  InitHub();
  hub_->OnGameStarted(3, "Lvl_A", StartType::First, ExtraParams{{"level_set_id", "default"}});
  auto start = BackEndEvents("custom_level_start").at(0);
  // Only the first four keys are compared, because the back-end's own "up." entries follow them.
  EXPECT_EQ(First(Keys(start), 4),
            (std::vector<std::string>{"progression01", "progression02", "progression_value", "level_set_id"}));
  EXPECT_EQ(start["progression01"], "level");
  // The level name and number are joined, and the back-end gets the result in lower case, while
  // GameAnalytics below gets "Lvl_A_3" unchanged.
  EXPECT_EQ(start["progression02"], "lvl_a_3");
  // The value is a list stored as JSON text inside a string, which is why the end event further
  // down is parsed a second time.
  EXPECT_EQ(start["progression_value"], R"([{"key":"first_attempt","value":1.0}])");
  EXPECT_EQ(BackEndEvents("reach_level_3").size(), 1u);
  auto progression = Named(engine::GameAnalytics::Calls(), "NewProgressionEvent");
  ASSERT_EQ(progression.size(), 1u);
  EXPECT_EQ(progression[0].args["progression"], Json::array({"Lvl_A_3"}));
  EXPECT_EQ(progression[0].args["status"], "Start");
  EXPECT_EQ(Named(engine::FirebaseApp::Calls(), "Crashlytics.SetCustomKey").back().args["key"], "levelNumber");

  // Five seconds played, thirty paused and 7.5 played give 12.5; the pause must not count. The
  // tolerance of 0.05 is half of one 0.1 second frame.
  ctx_.Seconds(5.0f, 0.1f);
  hub_->OnApplicationPaused(true);
  ctx_.Seconds(30.0f, 0.1f);
  hub_->OnApplicationPaused(false);
  ctx_.Seconds(7.5f, 0.1f);
  hub_->OnGamePlayed(3, "Lvl_A", EndType::Success, ExtraParams{{"level_set_id", "default"}});
  auto end = BackEndEvents("custom_level_end").at(0);
  auto value = Json::parse(end["progression_value"].get<std::string>());
  ASSERT_EQ(value.size(), 2u);
  EXPECT_EQ(value[0]["key"], "success_duration");
  EXPECT_NEAR(value[0]["value"].get<double>(), 12.5, 0.05);
  EXPECT_EQ(value[1]["key"], "success_attempt");
  EXPECT_EQ(Named(engine::GameAnalytics::Calls(), "NewProgressionEvent").back().args["status"], "Complete");
  // The end event takes its counter out of the list; one left behind could pair with a later end
  // of the same level.
  EXPECT_TRUE(hub_->durations()->empty());
}

// Starting a level twice without an end leaves two counters for it. The end at second 3 takes the
// one started at second 2, giving 1 second, and the one from second 0 runs on and reads 3.
TEST_F(ZorvikAnalyticsTest, CountersPairNewestFirstAndACallersDurationStays) {
  NewRun();
  InitHub();
  hub_->OnGameStarted(1, "a", StartType::First, {});
  ctx_.Seconds(2.0f, 0.1f);
  hub_->OnGameStarted(1, "a", StartType::Retry, {});
  ctx_.Seconds(1.0f, 0.1f);
  hub_->OnGamePlayed(1, "a", EndType::Fail, {});
  auto first = Json::parse(BackEndEvents("custom_level_end").at(0)["progression_value"].get<std::string>());
  EXPECT_NEAR(first[0]["value"].get<double>(), 1.0, 0.05);
  ASSERT_EQ(hub_->durations()->size(), 1u);  // the older one counts on
  EXPECT_NEAR(hub_->durations()->front().Duration(), 3.0, 0.05);

  GameEvent built(1, "a");
  built.Progression01 = "Level";
  built.Progression02 = "a_1";
  built.ProgressionType = "Success";
  // A duration already set by the caller wins over the counter's 3 seconds, but the counter is
  // still used up, as the empty list shows.
  built.duration = 5.0f;
  hub_->OnGamePlayed(built);
  EXPECT_TRUE(hub_->durations()->empty());
  EXPECT_EQ(BackEndEvents("custom_level_end").at(1)["progression_value"],
            R"([{"key":"success_duration","value":5.0},{"key":"success_attempt","value":1.0}])");

  // No start was seen for this level, so there is no counter and the duration entry is left out,
  // not sent as zero.
  hub_->OnGamePlayed(9, "never", EndType::Quit, {});
  EXPECT_EQ(BackEndEvents("custom_level_end").at(2)["progression_value"], R"([{"key":"quit_attempt","value":1.0}])");

  hub_->OnGameStarted(2, "", StartType::First, {});
  EXPECT_TRUE(ctx_.log().Has("gameEvent can not be null or empty!", true));
  // Still two, from the First and Retry starts above: the event without a level name is refused
  // before it is sent, and no counter is begun for it.
  EXPECT_TRUE(BackEndEvents("custom_level_start").size() == 2u);
  EXPECT_TRUE(hub_->durations()->empty());
}

TEST_F(ZorvikAnalyticsTest, AnImpressionSendsItsParametersInOrderAndIsAnnounced) {
  NewRun();
  InitHub();
  std::vector<ImpressionData> announced;
  hub_->OnImpressionTracked.Subscribe([&](const ImpressionData& d) { announced.push_back(d); });
  // Two conflicts are built in: the SDK's placement against the game's, where the game's
  // "levelcompleted" is the one sent, and an extra "revenue" of 99 against the real 0.0012, where
  // the first value stays and the extra is only logged.
  hub_->OnMaxImpressionTracked(0.0012, "AppLovin", "unit-1", "INTER", "sdk-placement", "levelcompleted",
                               ExtraParams{{"level_index", 7}, {"revenue", 99}});
  auto sent = BackEndEvents("custom_ad_impression").at(0);
  EXPECT_EQ(First(Keys(sent), 5),
            (std::vector<std::string>{"ad_type", "revenue", "networkName", "placement", "level_index"}));
  EXPECT_EQ(sent["revenue"], 0.0012);
  EXPECT_EQ(sent["placement"], "levelcompleted");
  // The same number reaches Firebase as text, since its wrapper converts each value.
  EXPECT_EQ(FirebaseEvents("custom_ad_impression").at(0)["revenue"], "0.0012");
  EXPECT_TRUE(ctx_.log().Has("the extra parameter \"revenue\" is there already", true));
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_TRUE(announced[0].IsInterstitial());
  EXPECT_EQ(announced[0].Placement, "levelcompleted");

  ImpressionData leader;
  // The ad type is matched without regard to case or surrounding spaces, and a leader counts as a
  // banner.
  leader.ADType = "  Leader ";
  EXPECT_TRUE(leader.IsBanner());
  EXPECT_FALSE(leader.IsRewarded());
}

TEST_F(ZorvikAnalyticsTest, AdShowsClicksAndTriggers) {
  NewRun();
  InitHub();
  ImpressionData data;
  data.MediationType = "max";
  data.Placement = "skip_button_rewarded";
  struct Row {
    std::function<void()> call;
    const char* action;
    const char* type;
  };
  // These calls take the full impression data; the overloads that take only a placement, used
  // after the loop, behave differently.
  const Row rows[] = {
      {[&] { hub_->OnBannerShow(data); }, "Show", "Banner"},
      {[&] { hub_->OnBannerClick(data); }, "Clicked", "Banner"},
      {[&] { hub_->OnInterstitialShown(data); }, "Show", "Interstitial"},
      {[&] { hub_->OnInterstitialClicked(data); }, "Clicked", "Interstitial"},
      {[&] { hub_->OnRewardedShown(data); }, "Show", "RewardedVideo"},
      {[&] { hub_->OnRewardedClicked(data); }, "Clicked", "RewardedVideo"},
  };
  for (const auto& row : rows) {
    row.call();
    auto ad = Named(engine::GameAnalytics::Calls(), "NewAdEvent").back();
    EXPECT_EQ(ad.args["adAction"], row.action);
    EXPECT_EQ(ad.args["adType"], row.type);
    EXPECT_EQ(ad.args["adSdkName"], "max");
    EXPECT_EQ(ad.args["adPlacement"], "skip_button_rewarded");
  }
  // The loop may have added events of this name, so the new one is looked up at the index where
  // the list ended before the call.
  std::size_t events = BackEndEvents("rewarded_trigger").size();
  hub_->OnRewardedShown("skip_button");
  EXPECT_EQ(BackEndEvents("rewarded_trigger").at(events)["placement"], "skip_button");
  hub_->OnPortfolioShown("home");
  EXPECT_EQ(BackEndEvents("portfolio_trigger").at(0)["placement"], "home");
  std::size_t before = Firebase("Analytics.LogEvent").size();
  hub_->OnInterstitialShown(std::string("levelcompleted"));
  // The placement overload for interstitials sends no event to Firebase, unlike the triggers for
  // rewarded ads and the portfolio, which are events of their own.
  EXPECT_EQ(Firebase("Analytics.LogEvent").size(), before);
}

TEST_F(ZorvikAnalyticsTest, ABTestEventsAreLoggedAndSent) {
  NewRun();
  InitHub();
  hub_->ABTestStartParlen("difficulty", "b");
  hub_->ABTestFinish("shop", 2);
  EXPECT_TRUE(ctx_.log().Has("User Has AB Test Started: Key:difficulty  Value: b", true));
  EXPECT_TRUE(ctx_.log().Has("User Has AB Test Finished: Key:shop  Value: 2", true));
  auto start = BackEndEvents("ABTestStartParlen").at(0);
  EXPECT_EQ(start["ab_test_key"], "difficulty");
  EXPECT_EQ(start["ab_test_variant"], "b");
  // The finish event keeps the variant as the number 2, under "value", where the start event uses
  // "ab_test_variant".
  EXPECT_EQ(BackEndEvents("ABTestFinish").at(0)["value"], 2);
}

TEST_F(ZorvikAnalyticsTest, StartUpReportsBeforeInitQueueForTheSdksAndSkipTheAppPlatformUntilItIsReady) {
  NewRun();
  // Sent before InitHub on purpose: the Facebook and GameAnalytics sinks can only queue it, while
  // the back-end stores it at once.
  hub_->TrackLogProgress("parlen_init", 0);
  EXPECT_EQ(FirebaseEvents("log_progress").size(), 1u);  // the app platform is up in this fixture
  auto backEnd = BackEndEvents("log_progress").at(0);
  EXPECT_EQ(backEnd["progress_name"], "parlen_init");
  EXPECT_EQ(backEnd["progress_status"], 0);
  EXPECT_TRUE(Named(engine::Facebook::Calls(), "LogAppEvent").empty());
  InitHub();
  auto design = Named(engine::GameAnalytics::Calls(), "NewDesignEvent");
  ASSERT_FALSE(design.empty());
  // First in the list, because the queue is sent before the events that follow the SDK's start.
  EXPECT_EQ(design[0].args["eventId"], "log_progress");
  // A value of zero is passed on as a real value and not treated as missing.
  EXPECT_EQ(design[0].args["value"], 0.0);
  EXPECT_EQ(Named(engine::Facebook::Calls(), "LogAppEvent")[0].args["logEvent"], "log_progress");
}

}  // namespace
