/*
 * Follows the fail menu from a lost level to the reload of the game scene, whether the player
 * waits, retries or skips with a rewarded video. Each test fails the first of two levels, then
 * moves the test clock or taps. The outcome is read from the recorded framework calls and from the
 * level that is up after the reload.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/MenusContent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/ui/menus/MenuFlow.h"
#include "ui/menus/GameFailMenu.h"
#include "ui/menus/RetryButtonHandler.h"
#include "ui/panels/LoadingPanel.h"

namespace {

using RuzaduVaved::MenuSystem::GameFailMenu;

class GameFailMenuTest : public duz::test::MenuFlowTest {
 protected:
  // Plays the first level and fails it; the fail menu starts its countdown in that call.
  void Fail() {
    Start({"warmup", "practice"});
    Play();
    EndLevel(true);
    menu = Menu<GameFailMenu>();
    ASSERT_NE(menu, nullptr);
  }
  float Fill() const { return menu->countDownImage->fillAmount(); }
  float RetryScale() const { return menu->retryButton->transform()->localScale().x; }

  GameFailMenu* menu = nullptr;
};

TEST_F(GameFailMenuTest, UntouchedTheCountdownDrainsThenDisablesTheButtonsAndReplaysTheLevel) {
  Fail();
  int scenes = gameScenesLoaded;
  EXPECT_EQ(RetryScale(), 0.0f);
  ctx.Seconds(0.45f);
  // After 0.45 s the image is still full, and after 3.0 s in all it is half drained. At 5.6 s the
  // countdown is over and the reload has been asked for.
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  ctx.Seconds(2.55f);
  EXPECT_NEAR(Fill(), 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(RetryScale(), 1.0f);
  EXPECT_EQ(Reloads(), 0);
  ctx.Seconds(2.6f);
  EXPECT_EQ(Reloads(), 1);
  for (auto& button : menu->buttons) EXPECT_FALSE(button->interactable());
  ASSERT_TRUE(Reloaded(scenes));
  // An unanswered countdown replays the level, so the number stays 0.
  EXPECT_EQ(levels->CurrentLevelNumber(), 0);
  EXPECT_EQ(levels->CurrentLevel()->ID(), "warmup");
}

TEST_F(GameFailMenuTest, TheRetryButtonComesInRealTimeWhileTheCountdownFollowsTheClock) {
  Fail();
  ctx.SetTimeScale(0.0f);
  // At time scale zero the button still reaches full size, but the countdown image does not move.
  ctx.Seconds(1.0f);
  EXPECT_FLOAT_EQ(RetryScale(), 1.0f);
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  ctx.SetTimeScale(1.0f);
}

// One row of the table below: the button to tap, how the rewarded video ends, and the level
// expected after the reload.
struct Choice {
  const char* name;
  const char* tap;
  bool videoCompletes;
  int levelNumberAfter;
  const char* levelAfter;
};
// Found by GoogleTest through the argument's namespace, so a failure prints the row's name instead
// of its bytes.
void PrintTo(const Choice& choice, std::ostream* out) { *out << choice.name; }

class GameFailMenuChoices : public GameFailMenuTest, public ::testing::WithParamInterface<Choice> {};

// Whatever the player does, the menu reloads once: the countdown stops at the tap.
TEST_P(GameFailMenuChoices, ReloadOnceIntoTheRightLevel) {
  const Choice& choice = GetParam();
  framework.ads.rewardedResult = choice.videoCompletes;
  Fail();
  int scenes = gameScenesLoaded;
  // The tap is tried again for up to two seconds, since the buttons are still coming in when the
  // menu opens.
  ASSERT_TRUE(RunUntil([this, &choice] { return TapButton(choice.tap); }, 2.0f));
  // A second tap of either kind, and the countdown's end, ask for nothing more.
  menu->OnClickSkipButton();
  menu->retryButton->OnRetryButtonClick();
  // Six seconds are longer than the 5.6 s within which an untouched countdown has asked for its
  // reload.
  ctx.Seconds(6.0f);
  EXPECT_EQ(Reloads(), 1);
  // The bound is "at most one" because the same check serves the retry row and the skip rows.
  EXPECT_LE(Count("Ads.ShowRewarded skip_button"), 1);
  ASSERT_TRUE(Reloaded(scenes));
  EXPECT_EQ(levels->CurrentLevelNumber(), choice.levelNumberAfter);
  EXPECT_EQ(levels->CurrentLevel()->ID(), choice.levelAfter);
}

// The row's name becomes the end of the test's name, so it may hold only letters, digits and
// underscores. Only a video watched to its end moves on to "practice"; closing it early replays
// "warmup".
INSTANTIATE_TEST_SUITE_P(
    Taps, GameFailMenuChoices,
    ::testing::Values(Choice{"Retry", content::kRetryButton, true, 0, "warmup"},
                      Choice{"SkipWatched", content::kSkipButton, true, 1, "practice"},
                      Choice{"SkipClosedEarly", content::kSkipButton, false, 0, "warmup"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFailMenuTest, TheSkipVideoReportsTheLevel) {
  Fail();
  ASSERT_TRUE(TapButton(content::kSkipButton));
  // Count looks for this text inside each recorded call, so the order of the keys and the spacing
  // matter too.
  EXPECT_EQ(Count(R"(Ads.ShowRewarded skip_button {"rewarded_id":"warmup","level_index":0})"), 1);
}

// Its disappearance ends its own animations only: a loading panel fading in at that moment
// still finishes.
TEST_F(GameFailMenuTest, HidingTheMenuLeavesOtherAnimationsAlone) {
  Fail();
  auto* loading = RuzaduVaved::Zorvik::GetService<RuzaduVaved::PanelSystem::PanelService>()
                      ->Get<RuzaduVaved::PanelSystem::LoadingPanel>();
  ASSERT_NE(loading, nullptr);
  ctx.Seconds(0.7f);
  loading->Appear();
  Menus()->Hide<GameFailMenu>();
  ctx.Seconds(2.0f);
  EXPECT_FALSE(menu->IsVisible());
  EXPECT_TRUE(loading->IsVisible());
  EXPECT_FALSE(menu->IsCountingDown());
  // This makes 7.7 s since the menu was opened, well past the end of a countdown that had kept
  // running.
  ctx.Seconds(5.0f);
  EXPECT_EQ(Reloads(), 0) << "the countdown went with the menu";
}

}  // namespace
