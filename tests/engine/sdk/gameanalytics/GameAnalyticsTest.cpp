/*
 * Checks when the simulated GameAnalytics SDK sends an event and what it refuses. Initialize takes
 * effect only if the settings hold keys for the platform the game runs as, so the tests store keys
 * through the fixture before they start it. Events go into the call record whether sent or not,
 * and the "sent" field of the last entry tells which. The last test links it to the MAX
 * simulation, whose paid impressions turn into events here.
 */
#include "engine/sdk/gameanalytics/GameAnalytics.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/sdk/max/MaxSdk.h"
#include "engine/sdk/max/MaxSdkSimulation.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::GAAdAction;
using engine::GAAdType;
using engine::GameAnalytics;
using engine::GAProgressionStatus;
using engine::RuntimePlatform;

class GameAnalyticsTest : public ::testing::Test {
 protected:
  // The platform has to be added before its index is looked up, as both keys are stored by that
  // index. The secret starts with "secret-" so that a test can search the record for it.
  static void Keys(RuntimePlatform platform) {
    auto& settings = GameAnalytics::SettingsGA();
    settings.AddPlatform(platform);
    int index = settings.IndexOf(platform);
    settings.UpdateGameKey(index, "0123456789abcdef0123456789abcdef");
    settings.UpdateSecretKey(index, "secret-0123456789abcdef0123456789abcdef01");
  }
  static const engine::SdkCall& Last() { return GameAnalytics::Calls().back(); }
  duz::test::GameTestContext ctx_;
};

TEST_F(GameAnalyticsTest, ItStartsOnlyWithTheRunningPlatformsKeysAndDropsEarlierEvents) {
  // An event before the start neither throws nor waits for the start: it is recorded as not sent.
  GameAnalytics::NewDesignEvent("log_progress", 0.0f);
  EXPECT_EQ(Last().args["sent"], false);
  // Keys for another platform must not start the SDK; the refusal is logged with the name of the
  // platform that lacks them.
  Keys(RuntimePlatform::IPhonePlayer);
  GameAnalytics::Initialize();  // running as Android
  EXPECT_FALSE(GameAnalytics::Initialized());
  EXPECT_TRUE(ctx_.log().Has("no game key and secret key for Android", true));

  Keys(RuntimePlatform::Android);
  GameAnalytics::Initialize();
  EXPECT_TRUE(GameAnalytics::Initialized());
  GameAnalytics::NewDesignEvent("log_progress", 1.0f, {{"progress_name", std::string("parlen_init")}});
  EXPECT_EQ(Last().args.dump(),
            R"({"eventId":"log_progress","value":1.0,"fields":{"progress_name":"parlen_init"},"sent":true})");
  // Searches the whole record, including the calls made while the SDK was being started.
  for (const auto& call : GameAnalytics::Calls()) {
    EXPECT_EQ(call.args.dump().find("secret-"), std::string::npos) << "keys stay out of the record";
  }
}

TEST_F(GameAnalyticsTest, EventsAreCheckedAsTheServiceChecksThem) {
  Keys(RuntimePlatform::Android);
  GameAnalytics::Initialize();
  // The name goes into the failure message, since a failing row of the table could not be told
  // from the others otherwise.
  struct Case {
    const char* what;
    std::function<void()> send;
    bool sent;
  };
  // Exactly 64 characters is still accepted as a progression part; the row that adds one more is
  // refused. Some rows hold this string by reference, so it must outlive the table.
  const std::string part64(64, 'p');
  const Case cases[] = {
      {"design id of five parts", [] { GameAnalytics::NewDesignEvent("a:b:c:d:e"); }, true},
      {"design id of six parts", [] { GameAnalytics::NewDesignEvent("a:b:c:d:e:f"); }, false},
      {"empty design part", [] { GameAnalytics::NewDesignEvent("a::b"); }, false},
      {"design id with a comma", [] { GameAnalytics::NewDesignEvent("a,b"); }, false},
      {"three progression parts",
       [&] {
         GameAnalytics::NewProgressionEvent(GAProgressionStatus::Complete, {"Level", part64, "x"}, 10);
       },
       true},
      {"four progression parts",
       [] {
         GameAnalytics::NewProgressionEvent(GAProgressionStatus::Start, {"a", "b", "c", "d"});
       },
       false},
      {"65-character part", [&] { GameAnalytics::NewProgressionEvent(GAProgressionStatus::Start, {part64 + "q"}); },
       false},
      {"empty middle part",
       [] {
         GameAnalytics::NewProgressionEvent(GAProgressionStatus::Fail, {"a", "", "b"});
       },
       false},
      {"undefined status", [] { GameAnalytics::NewProgressionEvent(GAProgressionStatus::Undefined, {"a"}); }, false},
      {"ad event", [] { GameAnalytics::NewAdEvent(GAAdAction::Show, GAAdType::RewardedVideo, "max", "revive"); }, true},
      {"undefined ad type", [] { GameAnalytics::NewAdEvent(GAAdAction::Show, GAAdType::Undefined, "max", "x"); },
       false},
  };
  for (const auto& c : cases) {
    // The event must be sent right before the check, because Last reads the newest entry of the
    // record.
    c.send();
    EXPECT_EQ(Last().args["sent"], c.sent) << c.what << ": " << Last().args.dump();
  }

  // A bad field name costs only that field, unlike a bad event id, which stops the whole event.
  // The dropped name is listed, so the loss can be seen in the record.
  GameAnalytics::NewDesignEvent("custom_level_end", std::nullopt,
                                {{"up.level", std::int64_t{3}}, {"level", std::int64_t{3}}, {"score", 2.5}});
  EXPECT_EQ(Last().args["fields"].dump(), R"({"level":3,"score":2.5})");
  EXPECT_EQ(Last().args["droppedFields"].dump(), R"(["up.level"])");
  EXPECT_EQ(Last().args["sent"], true);
}

TEST_F(GameAnalyticsTest, SubscribedMaxImpressionsAreSentAsImpressionEvents) {
  Keys(RuntimePlatform::Android);
  GameAnalytics::Initialize();
  GameAnalytics::SubscribeMaxImpressions();
  GameAnalytics::SubscribeMaxImpressions();  // once is enough
  // Reports a paid impression by hand, without loading or showing an ad. It is delivered on the
  // next frame, hence the Frame before the check.
  engine::MaxSdkSimulation::FireRevenue(engine::MaxAdFormat::Interstitial, "inter-unit", 0.02);
  ctx_.Frame();
  ASSERT_EQ(Last().name, "ImpressionMax");
  EXPECT_EQ(Last().args["impression"]["adFormat"], "INTER");
  EXPECT_EQ(Last().args["impression"]["revenue"], 0.02);
  // Counts by adding the comparison's 0 or 1. A second subscription that took effect would give 2.
  int impressions = 0;
  for (const auto& call : GameAnalytics::Calls()) impressions += call.name == "ImpressionMax";
  EXPECT_EQ(impressions, 1);
}

}  // namespace
