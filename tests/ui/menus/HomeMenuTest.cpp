/*
 * Checks how the home menu starts a level, by a press, by its automatic delay or at once after a
 * fitness reload, and how the play and pause menus take turns afterwards. The fixture hooks into
 * every game scene as it is built, before its first frame, and counts there how often play begins
 * and the home menu appears. Start times are measured from that same moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "content/MenusContent.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "tests/ui/menus/MenuFlow.h"
#include "ui/buttons/DefaultButton.h"
#include "ui/menus/GamePlayMenu.h"
#include "ui/menus/HomeMenu.h"
#include "ui/menus/PauseMenu.h"

namespace {

using RuzaduVaved::GameSystem::GameState;
using RuzaduVaved::MenuSystem::GamePlayMenu;
using RuzaduVaved::MenuSystem::HomeMenu;

class HomeMenuTest : public duz::test::MenuFlowTest {
 protected:
  // Starts the game with the home menu set up by `setUp` before its first frame; counts the
  // level's starts and the home menu's appearances.
  void StartWith(std::function<void(HomeMenu&)> setUp) {
    // The callback runs for each game scene, so a reload sets up the new home menu and subscribes
    // to the new services again. It captures `setUp` by value because it outlives this call.
    Start({"warmup", "practice"}, {}, [this, setUp] {
      auto* home = Menu<HomeMenu>();
      ASSERT_NE(home, nullptr);
      if (setUp) setUp(*home);
      sceneTime = engine::Time::time();
      home->OnPostAppear().Subscribe([this] { ++homeShown; });
      RuzaduVaved::Zorvik::GetService<GameService>()->OnGameStateChanged.Subscribe([this](GameState state) {
        // Every change to Playing counts, which would include resuming from a pause, so `starts`
        // is compared only in tests that do not pause.
        if (state != GameState::Playing) return;
        ++starts;
        startTime = engine::Time::time();
      });
    });
  }
  // Hands the pointer-down straight to the button without looking it up on screen; no release
  // follows, so the press alone has to act.
  static void Press(RuzaduVaved::DefaultButton* button) {
    engine::PointerEventData data(nullptr);
    button->OnPointerDown(data);
  }

  int starts = 0;
  int homeShown = 0;
  float sceneTime = 0.0f;
  float startTime = 0.0f;
};

TEST_F(HomeMenuTest, APressOnPlayOrOnTheBackgroundStartsTheLevelOnce) {
  StartWith({});
  for (const char* target : {content::kPlayButton, "Background Button"}) {
    SCOPED_TRACE(target);
    ASSERT_EQ(starts, 0) << "the home waits for the player";
    ASSERT_TRUE(TapButton(target));
    ctx.Seconds(0.5f);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Menus()->IsVisible<GamePlayMenu>());
    EXPECT_FALSE(Menus()->IsVisible<HomeMenu>());
    // Won, continued: the next level comes up behind a new home menu.
    int before = gameScenesLoaded;
    EndLevel(false);
    ASSERT_TRUE(RunUntil([this] { return TapButton(content::kContinueButton); }, 2.0f));
    ASSERT_TRUE(Reloaded(before));
    // The counter belongs to the fixture and runs on across scenes, so it is cleared for the
    // second target.
    starts = 0;
  }
}

TEST_F(HomeMenuTest, TheAutomaticStartStartsOnceAfterItsDelayAndAPressBeforeItWins) {
  StartWith([](HomeMenu& home) {
    home.autoStartGame = true;
    home.autoStartDelay = 0.3f;
  });
  // Started by itself, behind the loading panel, about its delay after the menu's first frame.
  EXPECT_EQ(starts, 1);
  // The time runs from before the menu's first frame, hence the tolerance of 0.1 s around the
  // delay.
  EXPECT_NEAR(startTime - sceneTime, 0.3f, 0.1f);

  int before = gameScenesLoaded;
  EndLevel(false);
  ASSERT_TRUE(RunUntil([this] { return TapButton(content::kContinueButton); }, 2.0f));
  // Cleared before the new scene is awaited, so that a start in that scene is counted from zero.
  starts = 0;
  // Waits only for the scene to be built. Reloaded() would also wait for the panels to settle, and
  // by then the 0.3 s delay could be over, as it was after StartWith().
  ASSERT_TRUE(RunUntil([this, before] { return gameScenesLoaded > before; }, 20.0f));
  // The next load: a press 0.05 s into the wait starts the level, the wait does not again.
  ctx.Seconds(0.05f);
  Press(Menu<HomeMenu>()->backgroundButton.get());
  EXPECT_EQ(starts, 1);
  // One second is well past the 0.3 s delay, so a second, automatic start would have shown up. The
  // press after it finds the level already running and adds nothing.
  ctx.Seconds(1.0f);
  Press(Menu<HomeMenu>()->backgroundButton.get());
  EXPECT_EQ(starts, 1);
}

TEST_F(HomeMenuTest, AfterTheFitnessReloadTheHomeStaysHiddenAndStartsTheLevelOnceAQuarterSecondIn) {
  StartWith([this](HomeMenu& home) {
    home.autoStartGame = true;
    home.autoStartDelay = 0.1f;
    // The flag overrides the delay set above: the start comes near kForcedStartDelay, not at 0.1
    // s, and the home menu's appearance is not reported even once.
    RuzaduVaved::Zorvik::GetService<LevelService>()->FitnessButtonClickedControl = true;
  });
  ctx.Seconds(2.0f);
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(startTime - sceneTime, HomeMenu::kForcedStartDelay, 0.06f);
  EXPECT_EQ(homeShown, 0);
  EXPECT_FALSE(Menus()->IsVisible<HomeMenu>());
  EXPECT_TRUE(Menus()->IsVisible<GamePlayMenu>());
}

TEST_F(HomeMenuTest, AMenuShownWhileAnotherIsStillAppearingLeavesBothShown) {
  StartWith({});
  // No frame runs between the two calls, so the second menu is asked for before the first has
  // finished appearing.
  Menus()->Show<GamePlayMenu>();
  Menus()->Show<RuzaduVaved::MenuSystem::PauseMenu>();
  ctx.Seconds(1.0f);
  EXPECT_TRUE(Menus()->IsVisible<GamePlayMenu>());
  EXPECT_TRUE(Menus()->IsVisible<RuzaduVaved::MenuSystem::PauseMenu>());
  EXPECT_FALSE(Menus()->IsVisible<HomeMenu>());
}

TEST_F(HomeMenuTest, PauseAndResumeSwitchTheStateAndTheMenu) {
  StartWith({});
  Play();
  ASSERT_TRUE(RunUntil([this] { return TapButton(content::kPauseButton); }, 2.0f));
  ctx.Seconds(1.0f);
  EXPECT_EQ(game->CurrentGameState(), GameState::Paused);
  EXPECT_TRUE(Menus()->IsVisible<RuzaduVaved::MenuSystem::PauseMenu>());
  EXPECT_FALSE(Menus()->IsVisible<GamePlayMenu>());
  // The mini game's buttons are under the pause menu.
  EXPECT_EQ(FindButton("Win Button"), nullptr);
  // Resuming is the mirror image: the state returns to Playing, the menus swap back, and the mini
  // game's button, which could not be found under the pause menu, can be found again.
  ASSERT_TRUE(TapButton(content::kResumeButton));
  ctx.Seconds(1.0f);
  EXPECT_EQ(game->CurrentGameState(), GameState::Playing);
  EXPECT_TRUE(Menus()->IsVisible<GamePlayMenu>());
  EXPECT_FALSE(Menus()->IsVisible<RuzaduVaved::MenuSystem::PauseMenu>());
  EXPECT_NE(FindButton("Win Button"), nullptr);
}

}  // namespace
