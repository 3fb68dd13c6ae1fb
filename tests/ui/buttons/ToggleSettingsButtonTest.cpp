#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "tests/ui/buttons/ButtonTestSupport.h"
#include "ui/buttons/ToggleSettingsButton.h"

using namespace RuzaduVaved;
using duz::test::ButtonTest;

namespace {

// The arrow over a strip that grows upwards from the middle of the screen.
struct Strip {
  explicit Strip(ButtonTest& t) {
    button = t.Make<ToggleSettingsButton>("settings arrow");
    button->parentTransform = engine::UiBuilder::CreateRect("strip", t.root, {128, 128});
    button->parentTransform->SetPivot({0.5f, 0.0f});
    button->iconTransform = engine::UiBuilder::CreateRect("icon", button->transform(), {64, 64});
    button->iconTransform->SetLocalEulerAngles({0, 0, 30});
    button->OnToggleOnEvent().Subscribe([&t] { t.ctx.recorder().Add("on"); });
    button->OnToggleOffEvent().Subscribe([&t] { t.ctx.recorder().Add("off"); });
  }
  // The arrow's turn from where it started, in degrees, as -180..180.
  float Turn() const {
    float a = std::fmod(button->iconTransform->localEulerAngles().z - 30.0f + 540.0f, 360.0f) - 180.0f;
    return std::abs(a) < 0.01f ? 0.0f : a;
  }
  float Height() const { return button->parentTransform->sizeDelta().y; }

  ToggleSettingsButton* button = nullptr;
};

TEST(ToggleSettingsButton, OpensWithTheArrowTurnedAndClosesByTapOrByItself) {
  ButtonTest t;
  Strip s(t);
  EXPECT_FALSE(s.button->ToggleState());
  EXPECT_EQ(t.TapAndListen(), "down: ButtonDown | up: ButtonEnabled ButtonUp");  // the sound of the new state
  EXPECT_TRUE(s.button->ToggleState());
  t.ctx.Seconds(0.35f);
  EXPECT_NEAR(std::abs(s.Turn()), 180.0f, 0.01f);
  EXPECT_FLOAT_EQ(s.Height(), 256.0f);

  // Closed by a tap within the wait: the earlier auto close does nothing later.
  t.ctx.Seconds(2.0f);
  t.TapAndListen();
  t.ctx.Seconds(0.35f);
  EXPECT_FALSE(s.button->ToggleState());
  EXPECT_FLOAT_EQ(s.Turn(), 0.0f);
  EXPECT_FLOAT_EQ(s.Height(), 128.0f);

  // Opened again: it stays open for a full wait after this opening, then closes by itself.
  t.TapAndListen();
  t.ctx.Seconds(4.0f);
  EXPECT_TRUE(s.button->ToggleState());
  t.ctx.Seconds(1.1f);
  EXPECT_FALSE(s.button->ToggleState());
  t.ctx.Seconds(0.35f);
  EXPECT_FLOAT_EQ(s.Turn(), 0.0f);
  EXPECT_FLOAT_EQ(s.Height(), 128.0f);
  EXPECT_EQ(t.ctx.recorder().Joined(), "on off on");  // closing by itself raises nothing
}

TEST(ToggleSettingsButton, QuickTapsAlwaysEndOnTheOpenOrClosedPose) {
  ButtonTest t;
  Strip s(t);
  for (int taps : {2, 3, 4, 5}) {
    SCOPED_TRACE(taps);
    for (int i = 0; i < taps; ++i) t.TapAndListen();  // two frames apart, inside the turn
    t.ctx.Seconds(0.4f);
    bool open = s.button->ToggleState();
    EXPECT_EQ(open, taps % 2 == 1);
    EXPECT_NEAR(std::abs(s.Turn()), open ? 180.0f : 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(s.Height(), open ? 256.0f : 128.0f);
    if (open) t.TapAndListen();
    t.ctx.Seconds(0.4f);
    EXPECT_FLOAT_EQ(s.Turn(), 0.0f);
  }
}

}  // namespace
