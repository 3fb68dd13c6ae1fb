/*
 * Checks the home menu button that offers a fitness level, free once on a new day and otherwise
 * for a rewarded video. The fixture fixes the wall clock, MakeButton wires a controller and calls
 * Init, and tests press the button or let time pass with Pass. What the button shows depends on
 * LevelService's stored weekday and its ad flag, which outlive a single button, so tests often set
 * them first. An accepted press marks the fitness level to be played and reloads the scene, which
 * shows up here as a log line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "core/save/SaveService.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "tests/ui/home/HomeTestSupport.h"
#include "ui/home/FitnessButtonController.h"

namespace {

using namespace std::chrono;
using RuzaduVaved::FitnessButtonController;
using RuzaduVaved::LevelSystem::LevelService;

// Wednesday 15 May 2024 (day 3 of the week), local time.
const engine::WallClock::TimePoint kWednesday = sys_days{year{2024} / May / 15};

// Holds the wall clock at ten in the morning on a fixed Wednesday. The clock's overrides are
// global, so the destructor must lift them.
class FitnessButtonTest : public duz::test::HomeTest {
 protected:
  FitnessButtonTest() {
    engine::WallClock::SetLocalOffsetOverride(seconds(0));
    engine::WallClock::SetOverride(kWednesday + hours(10));
  }
  ~FitnessButtonTest() override {
    engine::WallClock::SetOverride(std::nullopt);
    engine::WallClock::SetLocalOffsetOverride(std::nullopt);
  }

  // A button as the home menu holds it, set up the way the home menu does when it starts.
  FitnessButtonController* MakeButton() {
    engine::GameObject* go = engine::UiBuilder::CreateRect("Fitness Button", nullptr)->gameObject();
    auto* controller = go->AddComponent<FitnessButtonController>();
    controller->button = engine::UiBuilder::CreateButton("Button", go->transform(), "FITNESS");
    controller->activatedPanel = ctx.Create("Free", go->transform());
    controller->disabledPanel = ctx.Create("Video", go->transform());
    controller->countdownText = engine::UiBuilder::CreateText("Countdown", go->transform(), "");
    controller->icon = engine::UiBuilder::CreateRect("Icon", go->transform());
    // Init comes last because it reads the day and sets the panels and the countdown, which must
    // be assigned by then.
    controller->Init();
    return controller;
  }

  // Both panels are checked, so a button that shows both or neither counts as neither Free nor
  // Rewarded.
  static bool Free(FitnessButtonController* b) { return b->activatedPanel->activeSelf() && !b->disabledPanel->activeSelf(); }
  static bool Rewarded(FitnessButtonController* b) {
    return !b->activatedPanel->activeSelf() && b->disabledPanel->activeSelf();
  }
  static std::string Countdown(FitnessButtonController* b) { return b->countdownText->text(); }
  // Real time passes: the frames and the wall clock together.
  void Pass(float secondsOfRealTime) {
    // Adding 0.5 rounds to the nearest frame, so 28.5 s makes 1824 frames. The clock moves before
    // the frame, so the frame already sees the new time.
    for (int i = 0; i < static_cast<int>(secondsOfRealTime * 64.0f + 0.5f); ++i) {
      // One step is 15625 microseconds, a whole number, so the clock does not drift from the
      // frames.
      engine::WallClock::Advance(duration_cast<system_clock::duration>(duration<double>(1.0 / 64.0)));
      ctx.Frame(1.0f / 64.0f);
    }
  }
  // Recorded calls equal to `line` (or starting with it, when `prefix`).
  int Calls(const std::string& line, bool prefix = false) {
    int n = 0;
    for (const std::string& call : ctx.recorder().calls()) {
      if (prefix ? call.rfind(line, 0) == 0 : call == line) ++n;
    }
    return n;
  }
  // There is no scene service in this test, so each attempt to reload leaves this line in the log.
  // Tests compare the count before and after a press.
  int SceneReloads() { return ctx.log().Count("There is no service like : RuzaduVaved.SceneSystem.SceneService"); }
};

TEST_F(FitnessButtonTest, IsOfferedFromTheSetsFirstFitnessLevelOnButNotOnIt) {
  struct Case {
    const char* letters;
    int levelNumber;
    bool playFitness;
    bool offered;
  };
  // The F in the first set is at index 8, so the offer starts at level 9 and holds from there on,
  // unless a fitness level is already due to be played. The set without an F starts to offer at
  // level 5.
  const Case cases[] = {
      {"DDDDDDDDFD", 0, false, false}, {"DDDDDDDDFD", 7, false, false}, {"DDDDDDDDFD", 8, false, false},
      {"DDDDDDDDFD", 9, false, true},  {"DDDDDDDDFD", 20, false, true}, {"DDDDDDDDFD", 9, true, false},
      {"DDD", 4, false, false},        {"DDD", 5, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.letters) + " at " + std::to_string(c.levelNumber));
    LoadLevels(c.letters, c.levelNumber, c.playFitness);
    FitnessButtonController* b = MakeButton();
    EXPECT_EQ(b->IsOffered(), c.offered);
    ctx.Seconds(0.6f);
    // A button that is not offered is scaled to zero and cannot be pressed, but its object is not
    // removed. The wait above lets the scaling finish.
    EXPECT_FLOAT_EQ(b->transform()->localScale().x, c.offered ? 1.0f : 0.0f);
    EXPECT_EQ(b->button->interactable(), c.offered);
  }
}

TEST_F(FitnessButtonTest, TheFirstPlayOfEachNewDayOfTheWeekIsFree) {
  auto levels = [this] { return LoadLevels("DDD", 6); };
  LevelService* service = levels();
  EXPECT_EQ(service->LastDailyHoroscopeResetDay(), -1);  // a fresh install
  FitnessButtonController* b = MakeButton();
  // Making the button is what stores the new day, before anything is pressed.
  EXPECT_EQ(service->LastDailyHoroscopeResetDay(), 3);
  EXPECT_TRUE(Free(b));
  int reloads = SceneReloads();
  b->button->Press();
  // This flag turning false marks the free play as used up.
  EXPECT_FALSE(service->IsFitnessAdShowed());
  EXPECT_TRUE(service->WillPlayFitnessLevel());
  EXPECT_EQ(SceneReloads(), reloads + 1);
  b->button->Press();  // a second quick tap does nothing
  EXPECT_EQ(SceneReloads(), reloads + 1);

  // Loading again clears the pending fitness level, but the stored day and the used free play
  // remain, so the next button asks for a video.
  levels();
  EXPECT_TRUE(Rewarded(MakeButton()));  // later the same day
  engine::WallClock::Advance(hours(24));
  EXPECT_TRUE(Free(MakeButton()));  // Thursday
  // Marks Thursday's free play as used without a press. The service is fetched anew because the
  // levels were loaded again after the first pointer was taken.
  RuzaduVaved::Zorvik::GetService<LevelService>()->IsFitnessAdShowed(false);
  engine::WallClock::Advance(hours(24 * 7));
  levels();
  EXPECT_TRUE(Rewarded(MakeButton()));  // a week later the day of the week is the same
}

TEST_F(FitnessButtonTest, AVideoThatIsNotWatchedLeavesTheButtonForANewTap) {
  LevelService* service = LoadLevels("DDDDDDDDDD", 9);
  // Day 3 is the fixture's Wednesday and the flag says that the free play is gone, so the button
  // starts out asking for a video.
  service->LastDailyHoroscopeResetDay(3);
  service->IsFitnessAdShowed(false);
  FitnessButtonController* b = MakeButton();
  ASSERT_TRUE(Rewarded(b));
  int reloads = SceneReloads();
  framework.ads.rewardedResult = false;
  b->button->Press();
  b->button->Press();
  // Both presses reach the ads, because a video that was not watched frees the button again.
  EXPECT_EQ(Calls("Ads.ShowRewarded fitness_level {\"rewarded_id\":\"D10\",\"level_index\":9}"), 2);
  EXPECT_FALSE(service->WillPlayFitnessLevel());
  EXPECT_FALSE(b->IsClicked());

  framework.ads.rewardedResult = true;
  b->button->Press();
  b->button->Press();
  // Two failed videos and one that was watched. The fourth press is ignored, since the button has
  // done its work by then.
  EXPECT_EQ(Calls("Ads.ShowRewarded", true), 3);
  EXPECT_TRUE(service->WillPlayFitnessLevel());
  EXPECT_EQ(SceneReloads(), reloads + 1);
}

TEST_F(FitnessButtonTest, CountsDownInRealTimeToMidnightAndThenStartsTheNewDay) {
  engine::WallClock::SetOverride(kWednesday + hours(23) + minutes(59) + seconds(30));
  LevelService* service = LoadLevels("DDD", 6);
  service->LastDailyHoroscopeResetDay(3);
  service->IsFitnessAdShowed(false);
  FitnessButtonController* b = MakeButton();
  EXPECT_TRUE(Rewarded(b));
  EXPECT_EQ(Countdown(b), "00:00:30");
  // Stops game time, so the countdown can only go on if it does not depend on the time scale.
  ctx.SetTimeScale(0.0f);
  Pass(1.0f);
  EXPECT_EQ(Countdown(b), "00:00:29");
  Pass(28.5f);
  // The clock reads half a second before midnight here, and the text still shows one second.
  EXPECT_EQ(Countdown(b), "00:00:01");
  Pass(1.0f);
  EXPECT_TRUE(Free(b));
  // The clock is now half a second into Thursday. The button has noticed the new day by itself,
  // without a new Init.
  EXPECT_EQ(service->LastDailyHoroscopeResetDay(), 4);
  EXPECT_EQ(Countdown(b), "1.00:00:00");
  Pass(1.0f);
  EXPECT_EQ(Countdown(b), "23:59:59");
}

TEST(FitnessButtonCountdown, WritesHoursMinutesAndSecondsAndADayApart) {
  struct Case {
    long long seconds;
    const char* text;
  };
  const Case cases[] = {{5 * 3600 + 12 * 60 + 33, "05:12:33"}, {30, "00:00:30"}, {0, "00:00:00"},
                        {86400, "1.00:00:00"},                  {86399, "23:59:59"}};
  for (const Case& c : cases) EXPECT_EQ(FitnessButtonController::CountdownText(seconds(c.seconds)), c.text);

  duz::test::GameTestContext ctx;
  // Local midnight is two hours before midnight UTC with this offset, so the result must follow
  // local time. At midnight itself a full day is left, not zero.
  engine::WallClock::SetLocalOffsetOverride(hours(2));
  engine::WallClock::SetOverride(kWednesday - hours(2));  // local midnight
  EXPECT_EQ(FitnessButtonController::UntilMidnight(), seconds(86400));
  // This test does not use the fixture, so it must lift the overrides itself.
  engine::WallClock::SetOverride(std::nullopt);
  engine::WallClock::SetLocalOffsetOverride(std::nullopt);
}

TEST_F(FitnessButtonTest, SwitchedOffItStopsCountingAndWigglingAndBackOnItCountsOn) {
  LoadLevels("DDD", 6);
  FitnessButtonController* b = MakeButton();
  ASSERT_TRUE(Free(b));
  float wiggle = 0.0f;
  // Samples the scale 16 times a second for five seconds, since one reading could fall between two
  // wiggles.
  for (int i = 0; i < 5 * 16; ++i) {
    Pass(1.0f / 16.0f);
    wiggle = std::max(wiggle, std::abs(b->icon->localScale().x - 1.0f));
  }
  EXPECT_GT(wiggle, 0.1f);
  std::string shown = Countdown(b);
  b->SetEnabled(false);
  // Switching off puts the icon back to full size at once, even in the middle of a wiggle.
  EXPECT_EQ(b->icon->localScale(), engine::Vector3::one());
  Pass(2.0f);
  EXPECT_EQ(Countdown(b), shown);
  b->SetEnabled(true);
  // The text is brought up to date as soon as the button is back on, and does not go on from the
  // value it stopped at two seconds earlier.
  EXPECT_EQ(Countdown(b), FitnessButtonController::CountdownText(FitnessButtonController::UntilMidnight()));
  Pass(1.0f);
  EXPECT_EQ(Countdown(b), FitnessButtonController::CountdownText(FitnessButtonController::UntilMidnight()));
  EXPECT_TRUE(Free(b));
}

}  // namespace
