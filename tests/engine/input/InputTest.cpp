/*
 * Checks how fed events turn into the state that Input reports for a frame: touches, keys, typed
 * text and the mouse. A test feeds events through InputFeed, steps the context and then reads
 * Input, because fed events are applied when a frame runs. A press and its release fed together
 * are spread over two frames, so several tests step twice before they expect a finger to be gone.
 * The mouse can act as a finger and a finger as the mouse, and tests cover both directions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "tests/engine/input/TouchText.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;
using duz::test::TouchText;

namespace {

class InputTest : public ::testing::Test {
 protected:
  GameTestContext ctx;
};

TEST_F(InputTest, TouchGoesThroughItsPhasesWithDeltas) {
  InputFeed::FingerDown(4, {10, 20});
  ctx.Frame(0.02f);
  ASSERT_EQ(Input::touchCount(), 1);
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, 4);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_EQ(t.deltaPosition, Vector2::zero());

  InputFeed::FingerMove(4, {15, 20});
  InputFeed::FingerMove(4, {30, 25});  // two moves in one frame add up
  ctx.Frame(0.02f);
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.position, Vector2(30, 25));
  // Measured from the previous frame's (10, 20) and not from the position between the two moves.
  EXPECT_EQ(t.deltaPosition, Vector2(20, 5));
  EXPECT_NEAR(t.deltaTime, 0.02f, 1e-5f);

  ctx.Frame(0.02f);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());

  InputFeed::FingerMove(4, {30, 25});  // no change is no move
  ctx.Frame(0.02f);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  // A release can carry a position; the way from (30, 25) to (40, 25) is reported as the delta of
  // the Ended frame.
  InputFeed::FingerUp(4, {40, 25});
  ctx.Frame(0.02f);
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Ended);
  EXPECT_EQ(t.deltaPosition, Vector2(10, 0));
  // The finger moved in the second frame; the two still frames and this one make 3 * 0.02 s.
  EXPECT_NEAR(t.deltaTime, 0.06f, 1e-5f);  // since its last change, two frames before

  ctx.Frame(0.02f);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesAreSeenOnConsecutiveFrames) {
  // Everything after a deferred release waits with it, so the order stays as fed.
  InputFeed::FingerDown(0, {5, 5});
  InputFeed::KeyDown(KeyCode::A);
  InputFeed::FingerUp(0);
  InputFeed::KeyUp(KeyCode::A);
  // This press cannot share a frame with the release before it, so the six events need four
  // frames: down, up, down, up.
  InputFeed::FingerDown(0, {50, 50});
  InputFeed::FingerUp(0);

  ctx.Frame();
  EXPECT_EQ(TouchText(), "0:Began@5,5");
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  ctx.Frame();
  EXPECT_EQ(TouchText(), "0:Ended@5,5");
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  ctx.Frame();
  EXPECT_EQ(TouchText(), "0:Began@50,50");
  ctx.Frame();
  EXPECT_EQ(TouchText(), "0:Ended@50,50");
  ctx.Frame();
  EXPECT_EQ(TouchText(), "");
}

TEST_F(InputTest, AtMostTenTouchesAndOnlyOneWithMultiTouchOff) {
  // Ids 0 to 10 are eleven fingers; the first ten fill the limit and id 10 is refused.
  for (int i = 0; i < 11; ++i) InputFeed::FingerDown(i, {static_cast<float>(i), 0});
  ctx.Frame();
  EXPECT_EQ(Input::touchCount(), 10);
  InputFeed::FingerMove(10, {99, 99});
  InputFeed::FingerUp(10);  // the refused finger leaves no trace
  ctx.Frame();
  EXPECT_EQ(Input::touchCount(), 10);
  for (const Touch& t : Input::touches()) EXPECT_NE(t.fingerId, 10);
  for (int i = 0; i < 10; ++i) InputFeed::FingerUp(i);
  // The first frame reports the ten touches as Ended and the second has none.
  ctx.Frames(2);
  ASSERT_EQ(Input::touchCount(), 0);

  Input::SetMultiTouchEnabled(false);
  InputFeed::FingerDown(0, {1, 1});
  InputFeed::FingerDown(1, {2, 2});
  ctx.Frame();
  EXPECT_EQ(TouchText(), "0:Began@1,1");
  // A finger refused at its press stays refused until it lifts itself, even when the place it
  // wanted becomes free.
  InputFeed::FingerUp(0);
  ctx.Frame();
  InputFeed::FingerMove(1, {3, 3});  // still the refused finger
  ctx.Frame();
  EXPECT_EQ(TouchText(), "");
  // The lift ends the refusal. Since the finger was not being reported, its release takes up no
  // frame and the new press is seen at once.
  InputFeed::FingerUp(1);
  InputFeed::FingerDown(1, {4, 4});
  ctx.Frame();
  EXPECT_EQ(TouchText(), "1:Began@4,4");
}

TEST_F(InputTest, TapCountGrowsForQuickTapsAtOnePlace) {
  struct Case {
    const char* name;
    Vector2 second;
    int waitFrames;
    int expected;
  };
  // At 160 dpi the tap radius is 40 px; frames are 1/60 s and a follow-up must come within 0.5 s.
  const Case cases[] = {
      {"same place", {100, 100}, 2, 2},
      {"near", {130, 100}, 2, 2},
      {"far", {200, 100}, 2, 1},
      {"late", {100, 100}, 40, 1},
  };
  // Distances to the first tap are 0, 30 and 100 px against the radius of 40. Forty frames are
  // about 0.67 s, past the 0.5 s limit, while two frames are far below it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ctx.Frames(60);  // the last case's taps are long forgotten
    InputFeed::FingerDown(0, {100, 100});
    InputFeed::FingerUp(0);
    // One frame for the press and one for its release, which were fed together.
    ctx.Frames(2);
    ctx.Frames(c.waitFrames);
    InputFeed::FingerDown(0, c.second);
    InputFeed::FingerUp(0);
    ctx.Frame();
    // Read in the frame of the second press: the count is already known when the touch begins.
    EXPECT_EQ(Input::GetTouch(0).tapCount, c.expected);
    // Lets the second release go through, so the next case starts with the finger up.
    ctx.Frame();
  }
}

TEST_F(InputTest, MouseIsFingerZeroAndTheMirrorKeyAddsAPinchFinger) {
  Screen::SetSize(540, 960);
  InputFeed::PointerMove(100, 200);
  ctx.Frame();
  EXPECT_EQ(TouchText(), "");  // hovering is no touch
  EXPECT_EQ(Input::mousePosition(), Vector2(100, 200));

  InputFeed::PointerDown(0, 100, 200);
  ctx.Frame();
  EXPECT_EQ(TouchText(), "0:Began@100,200");
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  InputFeed::KeyDown(KeyCode::LeftControl);
  ctx.Frame();
  // The mirror finger is the pointer reflected through the screen's centre: (540 - 100, 960 - 200)
  // = (440, 760).
  EXPECT_EQ(TouchText(), "0:Stationary@100,200 1:Began@440,760");

  InputFeed::PointerMove(120, 210);
  ctx.Frame();
  // The mirror moves the opposite way: 20 right and 10 up for the pointer is 20 left and 10 down
  // for finger 1.
  EXPECT_EQ(TouchText(), "0:Moved@120,210 1:Moved@420,750");

  // Letting go of the key lifts the mirror finger alone; the button still holds finger 0.
  InputFeed::KeyUp(KeyCode::LeftControl);
  ctx.Frame();
  EXPECT_EQ(TouchText(), "0:Stationary@120,210 1:Ended@420,750");

  // Key already held when the button goes down: both fingers start together.
  InputFeed::PointerUp(0, 120, 210);
  InputFeed::KeyDown(KeyCode::LeftControl);
  // Two frames let finger 0 end and disappear, so the next press begins with no touches. The held
  // key adds no finger while the button is up.
  ctx.Frames(2);
  InputFeed::PointerDown(0, 200, 300);
  ctx.Frame();
  EXPECT_EQ(TouchText(), "0:Began@200,300 1:Began@340,660");
  InputFeed::PointerUp(0, 200, 300);
  ctx.Frame();
  EXPECT_EQ(TouchText(), "0:Ended@200,300 1:Ended@340,660");
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  // Other buttons are pointer buttons only.
  InputFeed::PointerDown(1, 10, 10);
  ctx.Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(TouchText(), "");
}

TEST_F(InputTest, FirstFingerDrivesThePointerUnlessTurnedOff) {
  // The pointer follows the finger that landed first, whatever its id.
  InputFeed::FingerDown(3, {30, 40});
  ctx.Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(30, 40));

  InputFeed::FingerDown(5, {300, 400});  // a second finger does not move the pointer
  InputFeed::FingerMove(3, {35, 45});
  ctx.Frame();
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(35, 45));

  InputFeed::FingerUp(3);
  ctx.Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // Finger 5 is still down but does not take over the pointer: the button stays up and the
  // position stays where finger 3 left it.
  InputFeed::FingerMove(5, {310, 410});
  ctx.Frame();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(35, 45));

  InputFeed::FingerUp(5);
  ctx.Frames(2);
  // Turns off only the way from touch to mouse; the touch itself is still reported below.
  Input::SetSimulateMouseWithTouches(false);
  InputFeed::FingerDown(1, {7, 7});
  ctx.Frame();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, KeysAndTypedText) {
  InputFeed::KeyDown(KeyCode::H);
  InputFeed::Text("h");
  // Backspace is a key, yet it enters the typed text as \b at its place between the two pieces of
  // text.
  InputFeed::KeyDown(KeyCode::Backspace);
  InputFeed::Text("é");
  ctx.Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::H));
  EXPECT_TRUE(Input::GetKey(KeyCode::H));
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_EQ(Input::inputString(), "h\bé");

  // The repeat reaches neither GetKeyDown nor anyKeyDown, which report the frame in which a key
  // goes down, while GetKey and anyKey go on reporting the hold.
  InputFeed::KeyDown(KeyCode::H);  // auto-repeat of a held key
  ctx.Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::H));
  EXPECT_TRUE(Input::GetKey(KeyCode::H));
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_TRUE(Input::anyKey());
  EXPECT_EQ(Input::inputString(), "");

  InputFeed::KeyUp(KeyCode::H);
  InputFeed::KeyDown(KeyCode::Return);
  ctx.Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::H));
  EXPECT_FALSE(Input::GetKey(KeyCode::H));
  // Return adds a line feed to the text in the same way as Backspace adds \b.
  EXPECT_EQ(Input::inputString(), "\n");
  // None and Count mark the ends of the key range; asking for them is allowed and gives false.
  EXPECT_FALSE(Input::GetKey(KeyCode::None));
  EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

TEST_F(InputTest, LosingFocusCancelsFingersAndReleasesKeys) {
  InputFeed::PointerDown(0, 10, 10);
  InputFeed::FingerDown(2, {20, 20});
  InputFeed::KeyDown(KeyCode::Space);
  ctx.engine().SetFocused(false);
  ctx.Frame();
  EXPECT_EQ(Input::touchCount(), 2);  // pressed this frame: the cancel comes next frame
  ctx.Frame();
  // The fingers end as Canceled where they last were, not as Ended, so a reader can tell a lost
  // touch from a lift. The key and the mouse button do report an ordinary release.
  EXPECT_EQ(TouchText(), "0:Canceled@10,10 2:Canceled@20,20");
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  InputFeed::PointerUp(0, 10, 10);  // the window's late release changes nothing
  ctx.Frame();
  EXPECT_EQ(TouchText(), "");
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// Steps no frame and feeds nothing, so the reads have to cope without any input state.
TEST_F(InputTest, ReadsEmptyBeforeAnythingIsFed) {
  EXPECT_EQ(Input::touchCount(), 0);  // no input system is made until something is fed
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::inputString().empty());
}

}  // namespace
