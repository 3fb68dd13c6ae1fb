/*
 * Checks the GameAnalytics sink from key preparation to the events the SDK records. SetUp hands
 * the platform keys to the SDK settings, Init then starts the SDK if consent is given, and events
 * tracked before that wait in a queue that consent off empties. The later tests cover the changes
 * made to an event on its way: cleaning of design fields, splitting of progression names and
 * mapping of types to the SDK's own values.
 */
#include <gtest/gtest.h>

#include "engine/sdk/gameanalytics/GameAnalytics.h"
#include "framework/services/ProgressionEvent.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "services/analytics/DesignEvent.h"
#include "services/analytics/GameAnalyticsWrapper.h"
#include "tests/services/analytics/AnalyticsSinkFixture.h"
#include "tests/support/TaskRunner.h"

namespace {

using RuzaduVaved::Framework::Analytics::DesignEvent;
using RuzaduVaved::Framework::Analytics::ExtraParams;
using RuzaduVaved::Framework::Analytics::GameAnalyticsWrapper;
using RuzaduVaved::Framework::Analytics::ProgressionEvent;
using RuzaduVaved::Framework::Common::AdAction;
using RuzaduVaved::Framework::Common::AdType;

class GameAnalyticsWrapperTest : public duz::test::AnalyticsSinkFixture {
 protected:
  void SetUp() override {
    RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings settings;
    // The spaces around the game keys are there to be trimmed; the tests expect "android-game".
    settings.GameAnalyticsKeys.GameKey = {" ios-game ", " android-game "};
    settings.GameAnalyticsKeys.SecretKey = {"ios-secret", "android-secret"};
    ga_.PrepareGameAnalytics(settings);
  }
  // Init's result follows consent: it gives false when consent is refused, so the expected value
  // is the argument itself.
  void Init(bool consent = true) { EXPECT_EQ(duz::test::RunToCompletion(ctx_, ga_.Init(consent, true)), consent); }
  std::vector<engine::SdkCall> Sent(const std::string& call) {
    std::vector<engine::SdkCall> out;
    for (const auto& c : Named(engine::GameAnalytics::Calls(), call)) {
      if (c.args.value("sent", false)) out.push_back(c);
    }
    return out;
  }
  GameAnalyticsWrapper ga_;
};

TEST_F(GameAnalyticsWrapperTest, PreparesTheTrimmedKeysOfThePlatformAndSwitchesTheReportsOffUntilConsent) {
  // A reference to the live settings, so the checks after Init see the report switches it turned
  // on.
  auto& sdk = engine::GameAnalytics::SettingsGA();
  ASSERT_EQ(sdk.platforms().size(), 2u);
  EXPECT_EQ(sdk.platforms()[0].platform, engine::RuntimePlatform::IPhonePlayer);
  EXPECT_EQ(sdk.platforms()[1].gameKey, "android-game");
  EXPECT_EQ(sdk.platforms()[1].secretKey, "android-secret");
  EXPECT_TRUE(sdk.usePlayerSettingsBuildNumber());
  // The reports are held back between preparation and Init, which is why the same switch is read
  // again as true further down.
  EXPECT_FALSE(sdk.submitFpsAverage());
  EXPECT_FALSE(sdk.infoLogBuild());
  Init();
  EXPECT_TRUE(engine::GameAnalytics::Initialized());
  EXPECT_TRUE(sdk.submitFpsAverage());
  EXPECT_TRUE(sdk.submitErrors());
  // A later Init does not initialise again.
  EXPECT_TRUE(duz::test::RunToCompletion(ctx_, ga_.Init(true, true)));
  EXPECT_EQ(Named(engine::GameAnalytics::Calls(), "Initialize").size(), 1u);
}

TEST_F(GameAnalyticsWrapperTest, QueuedEventsGoInOrderAtInitAndConsentOffDropsThem) {
  ga_.TrackDesignEvent("one", std::nullopt, nullptr);
  ga_.TrackDesignEvent("two", 2.0f, nullptr);
  EXPECT_EQ(ga_.queuedCount(), 2u);
  Init();
  auto sent = Sent("NewDesignEvent");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].args["eventId"], "one");
  EXPECT_EQ(sent[1].args["value"], 2.0);
  EXPECT_TRUE(ctx_.log().Has("GameAnalytics initialized, tracking pending events: 2", true));

  // A second wrapper, because the first is initialised by now and would no longer queue.
  GameAnalyticsWrapper other;
  other.TrackDesignEvent("gone", std::nullopt, nullptr);
  other.SetConsent(false);
  other.TrackDesignEvent("gone too", std::nullopt, nullptr);
  EXPECT_EQ(other.queuedCount(), 0u);
  EXPECT_FALSE(duz::test::RunToCompletion(ctx_, other.Init(false, true)));
}

// The map is changed after queuing, as the back-end sink does when it adds its user properties, so
// the queued event has to be cleaned when it is finally sent.
TEST_F(GameAnalyticsWrapperTest, AQueuedDesignEventLosesTheBackEndMarksAndDottedValues) {
  auto fields = std::make_shared<ExtraParams>(ExtraParams{{"score", 2.5}, {"name", "a"}});
  ga_.TrackDesignEvent("queued", std::nullopt, fields);
  (*fields)["up.level"] = 3;
  Init();
  ga_.TrackDesignEvent("direct", std::nullopt, std::make_shared<ExtraParams>(ExtraParams{{"score", 2.5}}));
  auto sent = Sent("NewDesignEvent");
  ASSERT_EQ(sent.size(), 2u);
  // Cleaning turns "up.level" into "level" and each value into text; 2.5 becomes "2.5", which has
  // a dot, so "score" is dropped.
  EXPECT_EQ(sent[0].args["fields"].dump(), R"({"name":"a","level":"3"})");
  // Without any "up." mark the fields are passed on untouched, so here 2.5 stays a number.
  EXPECT_EQ(sent[1].args["fields"].dump(), R"({"score":2.5})");
}

TEST_F(GameAnalyticsWrapperTest, CleaningTable) {
  struct Case {
    ExtraParams fields;
    const char* cleaned;  // null: left as it is
  };
  // A single "up." in a key or a value triggers cleaning of the whole map. In the first row "x.y"
  // survives because nothing is marked; in the second it is dropped for its dot. In the last,
  // "up.a.b" loses its prefix but is still dotted as "a.b", so that entry goes and only "c" is
  // left, as text.
  const Case cases[] = {
      {{{"a", 1}, {"b", "x.y"}}, nullptr},
      {{{"up.a", 1}, {"b", "x.y"}}, R"({"a":"1"})"},
      {{{"a", "up.b"}}, R"({"a":"b"})"},
      {{{"up.a.b", 1}, {"c", true}}, R"({"c":"True"})"},
  };
  for (const auto& c : cases) {
    auto cleaned = DesignEvent::CleanFields(c.fields);
    if (!c.cleaned) {
      EXPECT_FALSE(cleaned) << c.fields.dump();
    } else {
      ASSERT_TRUE(cleaned) << c.fields.dump();
      EXPECT_EQ(cleaned->dump(), c.cleaned);
    }
  }
  // Two entries that clean to one key: the event keeps its fields as they were.
  EXPECT_THROW(DesignEvent::CleanFields({{"up.a", 1}, {"a", 2}}), std::invalid_argument);
  auto fields = std::make_shared<ExtraParams>(ExtraParams{{"up.a", 1}, {"a", 2}});
  Init();
  ga_.TrackDesignEvent("clash", std::nullopt, fields);
  EXPECT_TRUE(ctx_.log().Has("An item with the same key has already been added", true));
  // The wrapper catches the clash that CleanFields throws, logs it and still sends the event.
  ASSERT_EQ(Named(engine::GameAnalytics::Calls(), "NewDesignEvent").size(), 1u);
}

TEST_F(GameAnalyticsWrapperTest, ProgressionPartsAreSplitCutAndCountedAndTheStatusComesFromTheType) {
  Init();
  struct Case {
    std::string progress;
    std::vector<std::string> parts;  // empty: refused
  };
  // Names are split at "|". An empty middle part is kept, a part of 70 characters is cut to 64,
  // and four parts are refused because the SDK takes one to three.
  const Case cases[] = {
      {"Lvl_A_4", {"Lvl_A_4"}},
      {"a||b", {"a", "", "b"}},
      {std::string(70, 'x'), {std::string(64, 'x')}},
      {"a|b|c|d", {}},
  };
  ProgressionEvent start;
  start.ProgressionType = "First";
  for (const auto& c : cases) {
    // The count is taken anew for each row, so a refused name shows as no new call.
    std::size_t before = Named(engine::GameAnalytics::Calls(), "NewProgressionEvent").size();
    ga_.TrackProgressEvent(start, c.progress, std::nullopt, nullptr);
    auto calls = Named(engine::GameAnalytics::Calls(), "NewProgressionEvent");
    if (c.parts.empty()) {
      EXPECT_EQ(calls.size(), before) << c.progress;
      continue;
    }
    ASSERT_EQ(calls.size(), before + 1) << c.progress;
    EXPECT_EQ(calls.back().args["progression"].get<std::vector<std::string>>(), c.parts);
    EXPECT_EQ(calls.back().args["status"], "Start");
  }
  EXPECT_TRUE(ctx_.log().Has("Progression Key Length is 70! Limit is 64", true));
  EXPECT_TRUE(ctx_.log().Has("Progressions Length: 4! Progressions Length must be 1 or 2 or 3", true));

  // An empty type counts as a start, and "Skip" counts as a completed level, not a failed one.
  const std::pair<const char*, engine::GAProgressionStatus> statuses[] = {
      {"", engine::GAProgressionStatus::Start},        {"First", engine::GAProgressionStatus::Start},
      {"Retry", engine::GAProgressionStatus::Start},   {"Continue", engine::GAProgressionStatus::Start},
      {"Success", engine::GAProgressionStatus::Complete}, {"Skip", engine::GAProgressionStatus::Complete},
      {"Fail", engine::GAProgressionStatus::Fail},     {"Quit", engine::GAProgressionStatus::Fail},
  };
  for (const auto& [type, status] : statuses) {
    ProgressionEvent e;
    e.ProgressionType = type;
    EXPECT_EQ(GameAnalyticsWrapper::ConvertToGAProgressionStatus(e), status) << type;
  }
}

TEST_F(GameAnalyticsWrapperTest, AdEventsGoWithTheSdkNumbersAndAnUnnumberedTypeAsZero) {
  Init();
  ga_.TrackAdEvent(AdAction::Show, AdType::Interstitial, "max", "levelcompleted_interstitial");
  ga_.TrackAdEvent(AdAction::Show, AdType::Portfolio, "max", "home_portfolio");
  auto calls = Named(engine::GameAnalytics::Calls(), "NewAdEvent");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].args["adType"], "Interstitial");
  EXPECT_EQ(calls[0].args["adSdkName"], "max");
  EXPECT_TRUE(calls[0].args["sent"]);
  // Portfolio has no counterpart among the SDK's ad types, yet the event is still handed over, as
  // "Undefined".
  EXPECT_EQ(calls[1].args["adType"], "Undefined");
}

}  // namespace
