/*
 * Presses, drags and releases an on-screen joystick through the UI's event handling and checks its
 * direction, its knob and its ring. MakeStick builds the widgets and stores the ring and the knob
 * in the fixture; Down, Move and Up then feed a finger and run a frame, so the result can be read
 * straight away. With a ring of radius 100, expected directions are the finger's offset from the
 * centre divided by 100, cut to length 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/joystick/Joystick.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using duz::test::UiTest;

namespace {

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A stick that takes presses anywhere on the 800 x 600 screen, with a 200 x 200 ring centred at
// (200, 150) and a knob in it.
class JoystickTest : public ::testing::Test {
 protected:
  // T lets a test put its own subclass on the same widgets. The ring and knob members point to the
  // parts of the stick built last.
  template <class T = Joystick>
  T* MakeStick(Joystick::Mode mode) {
    Graphic* zone = UiBuilder::CreatePanel("Stick", ui.root, Color::clear(), {800, 600});
    zone->rectTransform()->SetPosition({400, 300, 0});
    ring = UiBuilder::CreateRect("Ring", zone->transform(), {200, 200});
    ring->SetPosition({200, 150, 0});
    knob = UiBuilder::CreateRect("Knob", ring, {50, 50});
    T* stick = zone->gameObject()->AddComponent<T>();
    stick->mode = mode;
    stick->background = ring;
    stick->handle = knob;
    // Runs with the mode and the parts already set; a floating stick has hidden its ring by the
    // time this returns.
    ui.Frame();
    return stick;
  }
  // Feeds a step of finger 0 and runs a frame.
  void Down(Vector2 at, int id = 0) {
    ui.Down(id, at);
    ui.Frame();
  }
  void Move(Vector2 to, int id = 0) {
    ui.Move(id, to);
    ui.Frame();
  }
  void Up(int id = 0) {
    ui.Up(id);
    ui.Frame();
  }

  UiTest ui;
  RectTransform* ring = nullptr;
  RectTransform* knob = nullptr;
};

TEST_F(JoystickTest, DirectionIsTheFingerInRingRadiiUpToOne) {
  Joystick* stick = MakeStick(Joystick::Mode::Fixed);
  Down({200, 150});
  EXPECT_TRUE(stick->pressed());
  ExpectNear(stick->Direction(), {0, 0});

  struct Case {
    Vector2 finger;
    Vector2 direction;
    Vector2 knob;
  };
  // The finger at (300, 250) is (100, 100) from the centre, about 141 long. Cut to length 1 that
  // is 0.7071 on both axes, and the knob sits at 70.7 on both.
  const float d = 0.70710678f;
  const Case cases[] = {
      {{250, 150}, {0.5f, 0}, {50, 0}},
      {{200, 50}, {0, -1}, {0, -100}},
      {{400, 150}, {1, 0}, {100, 0}},  // beyond the ring: length 1, knob on the rim
      {{300, 250}, {d, d}, {100 * d, 100 * d}},
  };
  for (const Case& c : cases) {
    Move(c.finger);
    ExpectNear(stick->Direction(), c.direction);
    ExpectNear(knob->anchoredPosition(), c.knob);
  }
  ExpectNear(Vector2(ring->position()), {200, 150});  // fixed: the ring stays

  Up();
  EXPECT_FALSE(stick->pressed());
  ExpectNear(stick->Direction(), {0, 0});
  ExpectNear(knob->anchoredPosition(), {0, 0});
}

TEST_F(JoystickTest, TheRingsSizeOnScreenFollowsTheCanvasScale) {
  ui.canvas->GetComponent<CanvasScaler>()->scaleFactor = 2.0f;  // the ring is 400 pixels wide
  ui.Frame();
  Joystick* stick = MakeStick(Joystick::Mode::Fixed);
  Down({200, 150});
  // At scale 2 the ring's radius is 200 pixels, so a push of 100 is half way. The knob's position
  // is in canvas units: 100 / 2 = 50.
  Move({300, 150});
  ExpectNear(stick->Direction(), {0.5f, 0});
  ExpectNear(knob->anchoredPosition(), {50, 0});
}

TEST_F(JoystickTest, DeadZoneAndHandleRange) {
  Joystick* stick = MakeStick(Joystick::Mode::Fixed);
  stick->deadZone = 0.2f;
  stick->handleRange = 0.5f;
  Down({215, 150});
  ExpectNear(stick->Direction(), {0, 0});  // 0.15 of the radius: inside the dead zone
  ExpectNear(knob->anchoredPosition(), {7.5f, 0});  // the knob still shows the push
  // Past the dead zone the direction is the plain 30 / 100 = 0.3; it is not stretched to begin at
  // 0 where the zone ends.
  Move({230, 150});
  ExpectNear(stick->Direction(), {0.3f, 0});
  // The finger is 300 away, cut to the radius of 100; a handle range of 0.5 then leaves the knob
  // at 50.
  Move({500, 150});
  ExpectNear(stick->Direction(), {1, 0});
  ExpectNear(knob->anchoredPosition(), {50, 0});
}

TEST_F(JoystickTest, FloatingStickAppearsCentredOnThePress) {
  Joystick* stick = MakeStick(Joystick::Mode::Floating);
  EXPECT_FALSE(ring->gameObject()->activeSelf());
  Down({600, 400});
  EXPECT_TRUE(ring->gameObject()->activeSelf());
  ExpectNear(Vector2(ring->position()), {600, 400});
  ExpectNear(stick->Direction(), {0, 0});
  // Measured from the new centre at (600, 400): 50 up is half of the radius.
  Move({600, 450});
  ExpectNear(stick->Direction(), {0, 0.5f});
  Up();
  EXPECT_FALSE(ring->gameObject()->activeSelf());

  Down({100, 100});  // the next press re-centres it
  ExpectNear(Vector2(ring->position()), {100, 100});
  Move({0, 100});
  ExpectNear(stick->Direction(), {-1, 0});
}

TEST_F(JoystickTest, OneFingerDrivesItFromPressToRelease) {
  Joystick* stick = MakeStick(Joystick::Mode::Fixed);
  Down({250, 150}, 0);
  Down({200, 250}, 1);  // a second finger on the stick's area is ignored
  ExpectNear(stick->Direction(), {0.5f, 0});
  // The second finger's moves must not steer the stick, and its lift must not release it; that is
  // left to the finger that pressed first.
  Move({200, 50}, 1);
  ExpectNear(stick->Direction(), {0.5f, 0});
  Up(1);
  EXPECT_TRUE(stick->pressed());
  Up(0);
  EXPECT_FALSE(stick->pressed());
}

// A stick whose press, drag and release do more, around the stick's own handling.
class LoggingStick : public Joystick {
 public:
  void OnPointerDown(PointerEventData& e) override {
    log.push_back("press");
    Joystick::OnPointerDown(e);
  }
  void OnDrag(PointerEventData& e) override {
    // The base call comes first because it updates the direction; logged before it, the entry
    // would show the previous value.
    Joystick::OnDrag(e);
    log.push_back("drag " + std::to_string(Direction().x));
  }
  void OnPointerUp(PointerEventData& e) override {
    log.push_back("release");
    Joystick::OnPointerUp(e);
  }
  std::vector<std::string> log;
};

TEST_F(JoystickTest, ASubclassExtendsPressDragAndRelease) {
  auto* stick = MakeStick<LoggingStick>(Joystick::Mode::Fixed);
  Down({200, 150});
  Move({300, 150});
  Up();
  // There are two drags for one Move: the entry at 0 comes from the press at the ring's centre,
  // before the finger has moved. std::to_string writes six decimals.
  EXPECT_EQ(stick->log, (std::vector<std::string>{"press", "drag 0.000000", "drag 1.000000", "release"}));
}

TEST_F(JoystickTest, SwitchingItOffReleasesIt) {
  Joystick* stick = MakeStick(Joystick::Mode::Floating);
  Down({300, 300});
  Move({350, 300});
  // No frame is run after this, so the release, the zero direction and the hidden ring must all
  // happen within the call.
  stick->SetEnabled(false);
  EXPECT_FALSE(stick->pressed());
  ExpectNear(stick->Direction(), {0, 0});
  EXPECT_FALSE(ring->gameObject()->activeSelf());
}

}  // namespace
