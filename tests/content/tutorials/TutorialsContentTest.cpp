/*
 * Plays tutorials, praise popups, the fitness level and the finger overlay through the running
 * game. Each test loads the game with a list of levels, taps buttons by name and then looks for
 * the live components that should have appeared or gone. Popups and scene changes take time, so
 * the tests wait with RunUntil, whose limit is also the longest delay allowed. State that must be
 * in place at start, such as the saved level number, is set before LoadGame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveService.h"
#include "engine/core/Object.h"
#include "engine/debug/DebugOption.h"
#include "engine/debug/DebugOptions.h"
#include "engine/input/InputScript.h"
#include "ui/finger/FingerController.h"
#include "engine/ui/Image.h"
#include "tests/minigames/MiniGameFlow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "ui/feedback/BaseFeedback.h"
#include "ui/feedback/FeedbackService.h"
#include "ui/home/LevelIndicatorController.h"
#include "ui/menus/GameWonMenu.h"
#include "ui/home/LevelIndicatorHandler.h"
#include "engine/ui/Text.h"
#include "ui/tutorials/HeaderTextTutorial.h"
#include "ui/tutorials/TapHandTutorial.h"
#include "ui/tutorials/TutorialService.h"

namespace {

using RuzaduVaved::Zorvik;
using namespace RuzaduVaved::TutorialSystem;

// The shipped game's home menu, drills and fitness level, played through the input feed.
class TutorialsContentTest : public duz::test::MiniGameFlowTest {
 protected:
  // Returns the objects of a type that are still alive. The alive() check matters because the
  // tests use an empty list as proof that a popup has gone, and a destroyed object must not count.
  template <class T>
  static std::vector<T*> Live() {
    std::vector<T*> out;
    for (T* t : engine::Object::FindObjectsOfType<T>()) {
      if (t->alive()) out.push_back(t);
    }
    return out;
  }
  static int StripSlots() { return static_cast<int>(Live<RuzaduVaved::MenuSystem::LevelIndicatorController>().size()); }
};

TEST_F(TutorialsContentTest, TheFirstDrillPointsAtItsButtonAndNailingItPopsUpPraise) {
  LoadGame({"warmup", "practice", "scrimmage"});
  EXPECT_EQ(StripSlots(), 3);  // one group without a draft level
  std::vector<RuzaduVaved::StandardUiComponents::LevelIndicatorHandler*> labels =
      Live<RuzaduVaved::StandardUiComponents::LevelIndicatorHandler>();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->levelText->text(), "Level 1");
  Play();
  // Exactly one hand and one header are expected, so a tutorial that starts twice fails as surely
  // as one that never starts.
  ASSERT_EQ(Live<TapHandTutorial>().size(), 1u);
  std::vector<HeaderTextTutorial*> headers = Live<HeaderTextTutorial>();
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_EQ(headers[0]->Text(), "STRETCH IT OUT!");
  ASSERT_TRUE(TapButton("Win Button"));
  // Praise must show within half a second of the tap, the hand must go within the next second, and
  // the praise must then clear itself within 2.5 s.
  ASSERT_TRUE(RunUntil([] { return !Live<RuzaduVaved::FeedbackSystem::BaseFeedback>().empty(); }, 0.5f));
  EXPECT_TRUE(RunUntil([] { return Live<TapHandTutorial>().empty(); }, 1.0f));
  EXPECT_TRUE(RunUntil([] { return Live<RuzaduVaved::FeedbackSystem::BaseFeedback>().empty(); }, 2.5f));
}

// The last drill's praise pops as the won card comes up: the card covers it, while the praise
// still draws over the level's own drill card.
TEST_F(TutorialsContentTest, APraisePoppedAsTheLevelEndsDrawsUnderTheWonCard) {
  LoadGame({"warmup"});
  Play();
  engine::Button* win = FindButton("Win Button");
  ASSERT_NE(win, nullptr);
  // Read before the tap, while the button is sure to exist. The root canvas is used because its
  // sorting order is the one that ranks separate canvases against each other.
  const int levelOrder = win->GetComponentInParent<engine::Canvas>()->rootCanvas()->sortingOrder();
  ASSERT_TRUE(TapButton("Win Button"));
  ASSERT_TRUE(RunUntil([] { return !Live<RuzaduVaved::FeedbackSystem::BaseFeedback>().empty(); }, 0.5f));
  std::vector<RuzaduVaved::MenuSystem::GameWonMenu*> won = Live<RuzaduVaved::MenuSystem::GameWonMenu>();
  ASSERT_EQ(won.size(), 1u);
  EXPECT_TRUE(game->IsGameWon());
  const int cardOrder = won[0]->GetComponentInParent<engine::Canvas>()->rootCanvas()->sortingOrder();
  const int praiseOrder = Live<RuzaduVaved::FeedbackSystem::BaseFeedback>()[0]
                              ->GetComponentInParent<engine::Canvas>()
                              ->rootCanvas()
                              ->sortingOrder();
  // Together the two checks fix the order from back to front: level, praise, won card.
  EXPECT_LT(praiseOrder, cardOrder);
  EXPECT_GT(praiseOrder, levelOrder);
}

TEST_F(TutorialsContentTest, FromTheFifthLevelTheFitnessButtonPlaysTheFitnessLevelAtOnce) {
  // Written before loading, so that the services find level 5 in the save when they start.
  RuzaduVaved::SaveSystem::SaveService::Set<std::int32_t>("Zorvik.LevelService.CurrentLevelNumber", 5);
  LoadGame({"warmup", "practice", "scrimmage"});
  // By the fifth level the pointing hand is no longer shown.
  EXPECT_TRUE(Live<TapHandTutorial>().empty());
  ASSERT_TRUE(TapButton("Fitness Play Button"));
  // Waits for the log line because the tap sets off a scene load that takes some frames.
  ASSERT_TRUE(RunUntil([this] { return !Lines("LevelStarted: fitness").empty(); }, 5.0f));
  // The scene was loaded again: its services are new.
  EXPECT_TRUE(Zorvik::GetService<GameService>()->IsGamePlaying());
  auto* reloaded = Zorvik::GetService<LevelService>();
  EXPECT_EQ(reloaded->CurrentLevel()->ID(), "fitness");
  EXPECT_TRUE(reloaded->FitnessButtonClickedControl);
  EXPECT_FALSE(reloaded->IsFitnessAdShowed());  // today's free play is used
  // Playing the fitness level must leave the player's place in the normal levels as it was.
  EXPECT_EQ(reloaded->CurrentLevelNumber(), 5);
}

TEST_F(TutorialsContentTest, TheFingerOverlayIsSwitchedOnFromTheDebugPanelAndFollowsTouches) {
  // One overlay per run: the runs of the other tests in this process have ended theirs.
  RuzaduVaved::FingerController::ResetSingletonState();
  LoadGame({"warmup"});
  std::vector<engine::DebugOption*> rows = engine::DebugOptions::Rows("FingerController");
  // Counts the overlay's debug rows exactly, so a new option for it means raising this number.
  ASSERT_EQ(rows.size(), 5u);
  engine::DebugOption* active = nullptr;
  for (engine::DebugOption* row : rows) {
    if (row->name() == "IsHandActive") active = row;
  }
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->GetText(), "False");
  // Switches the option through its text, the same form in which the value was read above.
  ASSERT_TRUE(active->SetFromText("True"));
  ctx.Frames(3);  // it starts, and stays to be seen
  ASSERT_TRUE(RuzaduVaved::FingerController::HasInstance());
  RuzaduVaved::FingerController* overlay = RuzaduVaved::FingerController::Instance();
  EXPECT_TRUE(overlay->isActiveAndEnabled());
  // No release is scripted here, so the touch is still held when the image is checked half a
  // second later.
  engine::InputScript().Down({100, 200}).Play();
  ctx.Seconds(0.5f);
  EXPECT_FLOAT_EQ(overlay->handImage->color().a, 1.0f);
  EXPECT_NEAR(overlay->handImage->transform()->position().x, 100.0f, 1.0f);
  EXPECT_NEAR(overlay->handImage->transform()->position().y, 200.0f, 1.0f);
  engine::InputScript().Up().Play();
  ctx.Seconds(0.5f);
  // The overlay hides by fading the image's alpha to 0, so the test reads the colour and not
  // whether the object is active.
  EXPECT_FLOAT_EQ(overlay->handImage->color().a, 0.0f);
}

}  // namespace
