/*
 * Feeds touches to the gesture layer, steps it frame by frame and checks the events it raises and
 * the values it derives from the fingers. The fixture subscribes to the layer and appends what it
 * hears to one line of text per frame, so an expected string pins both the events and their order.
 * Fed input is queued and takes effect when a frame is stepped, which is why the checks on events
 * follow Step or Steps. Pinch, twist, centre and filter queries read the state left by the latest
 * step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/gestures/FingerFilter.h"
#include "engine/gestures/Gestures.h"
#include "engine/gestures/FingerSelectable.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

namespace {

// The enumerator's value is the index, so the table must keep the order and length of
// SwipeDirection; a value past Down would read beyond the array.
const char* DirectionName(SwipeDirection d) {
  static const char* names[] = {"None", "Left", "Right", "Up", "Down"};
  return names[static_cast<int>(d)];
}

// Records every gesture event of a frame as one line.
class GesturesTest : public ::testing::Test {
 protected:
  GesturesTest() {
    // The returned handler keeps the pointer and not a copy of the text, so log must be given
    // strings that outlive the subscriptions, as the literals below do.
    auto log = [this](const char* what) {
      return [this, what](Finger* f) { Add(std::string(what) + ":" + std::to_string(f->index())); };
    };
    subs.emplace_back(Gestures::OnFingerDown().Subscribe(log("down")));
    subs.emplace_back(Gestures::OnFingerUpdate().Subscribe(log("update")));
    subs.emplace_back(Gestures::OnFingerUp().Subscribe(log("up")));
    subs.emplace_back(Gestures::OnFingerOld().Subscribe(log("old")));
    subs.emplace_back(Gestures::OnFingerExpired().Subscribe(log("expired")));
    subs.emplace_back(Gestures::OnFingerTap().Subscribe(
        [this](Finger* f) { Add("tap:" + std::to_string(f->index()) + "x" + std::to_string(f->tapCount())); }));
    subs.emplace_back(Gestures::OnFingerSwipe().Subscribe([this](Finger* f) {
      Add("swipe:" + std::to_string(f->index()) + " " + DirectionName(f->swipeDirection()));
    }));
    subs.emplace_back(Gestures::OnGesture().Subscribe(
        [this](const std::vector<Finger*>& all) { Add("gesture:" + std::to_string(all.size())); }));
  }
  // The space goes in front of a later entry only, so a line has no leading or trailing blank and
  // can be compared exactly.
  void Add(const std::string& s) {
    if (!frame.empty()) frame += " ";
    frame += s;
  }
  // Steps one frame and returns what it raised.
  std::string Step(float dt = GameTestContext::kFrame) {
    // Cleared before the frame runs, so the result holds nothing from an earlier step.
    frame.clear();
    ctx.Frame(dt);
    return frame;
  }
  // Steps frames and returns the non-empty lines.
  std::vector<std::string> Steps(int n, float dt = GameTestContext::kFrame) {
    // Quiet frames are dropped, so the size of the result says nothing about how many frames went
    // by.
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      std::string s = Step(dt);
      if (!s.empty()) out.push_back(s);
    }
    return out;
  }

  // Declared ahead of subs, so the subscriptions are destroyed first, while the context still
  // exists.
  GameTestContext ctx;
  std::vector<ScopedSubscription> subs;
  std::string frame;
};

TEST_F(GesturesTest, DownUpdateTapUpThenExpiry) {
  InputFeed::FingerDown(0, {100, 100});
  EXPECT_EQ(Step(), "down:0 update:0 gesture:1");
  InputFeed::FingerMove(0, {103, 100});
  EXPECT_EQ(Step(), "update:0 gesture:1");
  InputFeed::FingerUp(0);
  // The tap comes ahead of the up, and the lifted finger still counts in this frame's gesture.
  EXPECT_EQ(Step(), "tap:0x1 up:0 gesture:1");
  // The record expires once the tap threshold has passed since it lifted.
  const std::vector<std::string> after = Steps(20);
  // A single entry means the expiry was raised once and the other 19 frames were silent.
  EXPECT_EQ(after, std::vector<std::string>{"expired:0"});
}

TEST_F(GesturesTest, AFingerHeldPastTheTapThresholdIsOldAndCannotTap) {
  InputFeed::FingerDown(2, {100, 100});
  Step();
  std::vector<std::string> held = Steps(12, 0.02f);  // 0.24 s
  ASSERT_FALSE(held.empty());
  int olds = 0;
  // The comparison yields 0 or 1, so the sum is the number of frames that raised old; a finger
  // turns old once, not on each frame it stays held.
  for (const auto& line : held) olds += line.find("old:2") != std::string::npos;
  EXPECT_EQ(olds, 1);
  InputFeed::FingerUp(2);
  // Same lift as in the first test, but without a tap entry, because the finger was down for more
  // than 0.24 s.
  EXPECT_EQ(Step(), "up:2 gesture:1");
}

TEST_F(GesturesTest, SwipesNeedTheThresholdInScaledUnitsAndQuickness) {
  struct Case {
    const char* name;
    float dpi;
    Vector2 move;
    float seconds;
    const char* expected;  // what the last frame raises
  };
  // The 320 dpi rows bracket the threshold: 100 px still swipes and 90 px does not. At 160 dpi the
  // move (-20, -80), about 82 px long, is already enough, so a raw pixel distance cannot decide
  // it. The larger component names the direction.
  const Case cases[] = {
      {"right", 160, {100, 10}, 0.1f, "swipe:0 Right up:0 gesture:1"},
      {"down", 160, {-20, -80}, 0.1f, "swipe:0 Down up:0 gesture:1"},
      {"short is a tap", 160, {-40, 0}, 0.1f, "tap:0x1 up:0 gesture:1"},
      {"dense screen, at the threshold", 320, {100, 0}, 0.1f, "swipe:0 Right up:0 gesture:1"},
      {"dense screen, below it", 320, {0, 90}, 0.1f, "tap:0x1 up:0 gesture:1"},
      {"too slow", 160, {0, 200}, 0.6f, "up:0 gesture:1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetDpi(c.dpi);
    Steps(30);  // earlier records expire
    const Vector2 from{200, 200};
    InputScript().Swipe(from, from + c.move, c.seconds).Play();
    // 60 frames of 0.02 s are 1.2 s, which covers the slowest swipe of 0.6 s and leaves time for
    // its record to expire.
    std::vector<std::string> lines = Steps(60, 0.02f);
    // The expiry follows the lift and would otherwise be the last line; with it removed,
    // lines.back() is the frame in which the finger lifted.
    std::erase_if(lines, [](const std::string& l) { return l == "expired:0"; });
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.expected);
  }
}

TEST_F(GesturesTest, QuickTapsAtOnePlaceCountUp) {
  std::vector<int> counts;
  subs.emplace_back(Gestures::OnFingerTap().Subscribe([&](Finger* f) { counts.push_back(f->tapCount()); }));
  // The second tap is 10 px away after 0.1 s and counts 2. The third is 190 px away and starts
  // again at 1. The fourth is at the same place, but the 0.4 s wait is too long, so it is 1 as
  // well.
  InputScript().Tap({100, 100}).Wait(0.1f).Tap({110, 100}).Wait(0.1f).Tap({300, 100}).Wait(0.4f).Tap({300, 100}).Play();
  Steps(60);
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 1}));
}

TEST_F(GesturesTest, FiltersOnStartOverUiCountAndSelection) {
  // Stands in for a real UI: whatever lies above y = 500 counts as covered, so finger 0 at y = 600
  // starts on it and finger 1 at y = 100 does not.
  Gestures::SetOverUiTest([](Vector2 p) { return p.y > 500; });
  InputFeed::FingerDown(0, {100, 600});  // on the UI
  InputFeed::FingerDown(1, {100, 100});
  Step();
  ASSERT_EQ(Gestures::fingers().size(), 2u);
  EXPECT_TRUE(Gestures::fingers()[0]->startedOverUi());
  EXPECT_TRUE(Gestures::fingers()[0]->IsOverUi());

  FingerFilter filter;
  // Asks the filter afresh on each call, so a field changed between two checks shows in the next
  // one.
  auto indexes = [&] {
    std::vector<int> out;
    for (Finger* f : filter.GetFingers()) out.push_back(f->index());
    return out;
  };
  EXPECT_EQ(indexes(), std::vector<int>{1});
  filter.ignoreStartedOverUi = false;
  EXPECT_EQ(indexes(), (std::vector<int>{0, 1}));
  // The count has to match exactly: with two fingers passing, a required count of 1 gives an empty
  // list and not the first finger.
  filter.requiredFingerCount = 1;
  EXPECT_EQ(indexes(), std::vector<int>{});
  filter.requiredFingerCount = 2;
  EXPECT_EQ(indexes(), (std::vector<int>{0, 1}));

  InputFeed::FingerMove(0, {100, 400});  // leaves the UI: still started over it
  Step();
  EXPECT_TRUE(Gestures::fingers()[0]->startedOverUi());
  EXPECT_FALSE(Gestures::fingers()[0]->IsOverUi());

  // Zero switches the count rule off, so that the checks below depend on the selectable alone.
  filter.requiredFingerCount = 0;
  GameObject* card = ctx.Create("Card");
  auto* selectable = card->AddComponent<FingerSelectable>();
  filter.requiredSelectable = selectable;
  EXPECT_EQ(indexes(), std::vector<int>{});  // not selected
  selectable->Select();
  EXPECT_EQ(indexes(), (std::vector<int>{0, 1}));  // selected from code: any finger
  selectable->Select(Gestures::fingers()[1]);
  EXPECT_EQ(indexes(), std::vector<int>{1});
  Object::Destroy(card);
  EXPECT_EQ(indexes(), std::vector<int>{});  // a required selectable that is gone passes nothing
}

TEST_F(GesturesTest, PinchScaleTwistAndCentreOfInjectedFingers) {
  // Without fingers the queries give neutral answers: scale 1, no movement, and false for a centre
  // that does not exist.
  std::vector<Finger*> none;
  EXPECT_EQ(Gestures::GetPinchScale(none), 1.0f);
  Vector2 c;
  EXPECT_FALSE(Gestures::GetScreenCenter(none, c));
  EXPECT_EQ(Gestures::GetScreenDelta(none), Vector2::zero());

  InputFeed::FingerDown(0, {100, 300});
  Step();
  EXPECT_EQ(Gestures::GetPinchScale(Gestures::fingers()), 1.0f);  // one finger does not pinch
  InputFeed::FingerDown(1, {300, 300});
  Step();
  // The same Finger pointers are used after the later steps: they stay valid while the fingers are
  // held, and reading them gives the current frame's values.
  auto fingers = Gestures::fingers();
  EXPECT_FLOAT_EQ(Gestures::GetPinchScale(fingers), 1.0f);  // the frame the second one lands
  ASSERT_TRUE(Gestures::GetScreenCenter(fingers, c));
  EXPECT_EQ(c, Vector2(200, 300));

  // The spread grows from 200 to 300, so the scale is 1.5. Both fingers end at the same height, so
  // there is no twist, and the centre moves from (200, 300) to (200, 310).
  InputFeed::FingerMove(0, {50, 310});
  InputFeed::FingerMove(1, {350, 310});
  Step();
  EXPECT_FLOAT_EQ(Gestures::GetPinchScale(fingers), 1.5f);
  EXPECT_NEAR(Gestures::GetTwistDegrees(fingers), 0.0f, 1e-4f);
  EXPECT_EQ(Gestures::GetScreenDelta(fingers), Vector2(0, 10));

  // A quarter turn counter-clockwise about the centre, same spread.
  InputFeed::FingerMove(0, {200, 160});
  // The line from finger 0 to finger 1 turns from (300, 0) to (0, 300): 90 degrees at a scale of
  // 300 / 300. Both values compare with the frame before, not with the landing.
  InputFeed::FingerMove(1, {200, 460});
  Step();
  EXPECT_NEAR(Gestures::GetPinchScale(fingers), 1.0f, 1e-5f);
  EXPECT_NEAR(Gestures::GetTwistDegrees(fingers), 90.0f, 1e-3f);
  // Taken from where the fingers landed, (100, 300) and (300, 300); their present centre is (200,
  // 310).
  ASSERT_TRUE(Gestures::GetStartScreenCenter(fingers, c));
  EXPECT_EQ(c, Vector2(200, 300));
}

TEST_F(GesturesTest, MirroredWindowFingerPinches) {
  Screen::SetSize(540, 960);
  InputFeed::KeyDown(KeyCode::LeftControl);
  InputFeed::PointerDown(0, 170, 480);  // 100 left of the centre; the mirror 100 right
  Step();
  ASSERT_EQ(Gestures::fingers().size(), 2u);
  // The centre is x = 270. The pointer is now 150 left of it and the mirror 150 right, so the
  // spread goes from 200 to 300.
  InputFeed::PointerMove(120, 480);
  Step();
  EXPECT_FLOAT_EQ(Gestures::GetPinchScale(Gestures::fingers()), 1.5f);
}

TEST_F(GesturesTest, SwitchedOffTheLayerDropsFingersAndIgnoresTouchesBegunMeanwhile) {
  InputFeed::FingerDown(0, {10, 10});
  Step();
  auto* held = ctx.Create("Held")->AddComponent<FingerSelectable>();
  held->Select(Gestures::fingers()[0]);
  Gestures::SetEnabled(false);
  InputFeed::FingerDown(1, {20, 20});
  EXPECT_EQ(Step(), "");
  EXPECT_TRUE(Gestures::fingers().empty());
  EXPECT_EQ(held->selectingFinger(), nullptr);
  Gestures::SetEnabled(true);
  // Finger 0 was dropped with the layer and finger 1 landed while it was off, so switching on
  // again brings neither back: no late down for the move and no up for the lift.
  InputFeed::FingerMove(1, {25, 25});
  InputFeed::FingerUp(0);
  EXPECT_EQ(Step(), "");  // neither touch began while the layer was on
  InputFeed::FingerUp(1);
  Step();
  // Finger 1 has been lifted in between, so this is a new touch and is followed as usual.
  InputFeed::FingerDown(1, {30, 30});
  EXPECT_EQ(Step(), "down:1 update:1 gesture:1");
}

TEST_F(GesturesTest, SwitchingOffInAHandlerTakesEffectNextFrame) {
  // A handler that switches the layer off mid-frame does not break the frame's other events.
  subs.emplace_back(Gestures::OnFingerDown().Subscribe([](Finger*) { Gestures::SetEnabled(false); }));
  InputFeed::FingerDown(0, {1, 1});
  InputFeed::FingerDown(1, {2, 2});
  // The layer is switched off while down:0 is being handled, yet the other down, both updates and
  // the gesture still arrive.
  EXPECT_EQ(Step(), "down:0 down:1 update:0 update:1 gesture:2");
  EXPECT_EQ(Step(), "");
}

}  // namespace

namespace {

// Uses no fixture, because GesturesTest subscribes in its constructor and the layer would then
// exist before the touch.
TEST(GestureLayerStart, ATouchAlreadyDownWhenTheLayerIsMadeGoesDownThen) {
  GameTestContext ctx;
  InputFeed::FingerDown(0, {10, 10});
  ctx.Frame();
  std::vector<std::string> seen;
  ScopedSubscription down = Gestures::OnFingerDown().Subscribe([&](Finger* f) {
    seen.push_back("down@" + std::to_string(static_cast<int>(f->startScreenPosition().x)));
  });
  // The touch landed at x = 10, but the layer first sees it in the next frame at x = 20, and that
  // becomes its start position.
  InputFeed::FingerMove(0, {20, 10});
  ctx.Frame();
  EXPECT_EQ(seen, std::vector<std::string>{"down@20"});
}

}  // namespace
