/*
 * Plays input scripts on a stepped clock and compares what Input reports with the timeline the
 * script describes. A script is built by chaining steps, starts with Play and then advances as
 * frames are run, with its time 0 in the first frame after Play. Run turns the touches of each
 * frame into text, so a list of expected lines fixes both the positions and the frame in which
 * they occur.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "tests/engine/input/TouchText.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

namespace {

class InputScriptTest : public ::testing::Test {
 protected:
  // Steps `n` frames of 0.02 s and returns, per frame, the touches as "id:phase@x,y".
  std::vector<std::string> Run(int n, float dt = 0.02f) {
    // Frames without touches stay in the list as empty strings, so entry i belongs to time i * dt
    // of a script just played.
    std::vector<std::string> frames;
    for (int i = 0; i < n; ++i) {
      ctx.Frame(dt);
      frames.push_back(duz::test::TouchText());
    }
    return frames;
  }
  GameTestContext ctx;
};

TEST_F(InputScriptTest, SwipeMovesAlongItsLineOnTheFrameClock) {
  ctx.Frame(0.02f);
  InputScriptHandle h = InputScript().Swipe({0, 0}, {100, 50}, 0.1f).Play();
  EXPECT_TRUE(h.playing());
  const std::vector<std::string> expected = {
      "0:Began@0,0",      // time 0
      "0:Moved@20,10",    // 0.02
      "0:Moved@40,20",    // 0.04
      "0:Moved@60,30",    //
      "0:Moved@80,40",    //
      "0:Ended@100,50",   // 0.1: the move ends and the finger lifts in that frame
      "",
  };
  EXPECT_EQ(Run(7), expected);
  EXPECT_FALSE(h.playing());
}

TEST_F(InputScriptTest, StepsFollowEachOtherAndTapsTakeTwoFrames) {
  InputScript script;
  script.Tap({10, 10}).Wait(0.04f).Drag({0, 0}, {0, 40}, 0.04f).Key(KeyCode::Space);
  // The tap and the key press add nothing to the duration; the two waits of 0.04 s here are the
  // Wait and the drag's move, followed by the time the drag rests before it lifts.
  EXPECT_NEAR(script.duration(), 0.04f + 0.04f + InputScript::kDragSettleSeconds, 1e-6f);
  script.Play();
  const std::vector<std::string> expected = {
      "0:Began@10,10",  // 0
      "0:Ended@10,10",  // 0.02: the release waits a frame; the wait starts from the timeline's 0
      "0:Began@0,0",    // 0.04: the drag goes down
      "0:Moved@0,20",   //
      "0:Moved@0,40",   // 0.08: the move is over
      "0:Stationary@0,40", "0:Stationary@0,40", "0:Stationary@0,40", "0:Stationary@0,40",
      "0:Ended@0,40",  // 0.18: settled, up; the key goes down with it
      "",
  };
  EXPECT_EQ(Run(11), expected);
}

TEST_F(InputScriptTest, PinchSpreadsTwoFingersAndRunsWhilePaused) {
  ctx.SetTimeScale(0.0f);  // scripts keep to real time
  // The distance goes from 100 to 200 around x = 200, so each finger is 50, then 75, then 100 away
  // from it. The last argument is the first finger's id; the second finger takes the next one.
  InputScript().Pinch({200, 300}, 100, 200, 0.04f, 2).Play();
  const std::vector<std::string> expected = {
      "2:Began@150,300 3:Began@250,300",
      "2:Moved@125,300 3:Moved@275,300",
      "2:Ended@100,300 3:Ended@300,300",
      "",
  };
  EXPECT_EQ(Run(4), expected);
}

TEST_F(InputScriptTest, KeysAndTextAtTheirTimes) {
  InputScript().Wait(0.04f).Key(KeyCode::Escape, 0.02f).Type("ok").Play();
  // These are the frames at 0 and 0.02 s. The key goes down in the third, at 0.04, and up at 0.06,
  // where the text follows in the same frame.
  ctx.Frames(2, 0.02f);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  ctx.Frame(0.02f);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  ctx.Frame(0.02f);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_EQ(Input::inputString(), "ok");
}

TEST_F(InputScriptTest, StopLiftsWhatTheScriptHolds) {
  // The script has no release of its own, and the long wait keeps it playing until Stop.
  InputScriptHandle h = InputScript().Down({5, 5}, 1).KeyDown(KeyCode::W).Wait(10.0f).Play();
  ctx.Frames(3);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  h.Stop();
  EXPECT_FALSE(h.playing());
  // The releases made by Stop show up in the next frame, like other fed input.
  ctx.Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  InputScriptHandle().Stop();  // empty handles are harmless
}

TEST_F(InputScriptTest, ScriptsPlayTogetherWithFedInput) {
  InputScript().Swipe({0, 0}, {0, 40}, 0.04f, 0).Play();
  InputScript().Tap({9, 9}, 1).Play();
  // Fed after both Play calls, yet listed ahead of the scripts' fingers, which follow in the order
  // they were played.
  InputFeed::FingerDown(7, {70, 70});
  const std::vector<std::string> expected = {
      "7:Began@70,70 0:Began@0,0 1:Began@9,9",
      "7:Stationary@70,70 0:Moved@0,20 1:Ended@9,9",
      "7:Stationary@70,70 0:Ended@0,40",
  };
  EXPECT_EQ(Run(3), expected);
}

}  // namespace
