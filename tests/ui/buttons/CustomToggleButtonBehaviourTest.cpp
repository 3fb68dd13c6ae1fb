/*
 * Follows a switch whose ball slides between two anchors while its ON and OFF labels fade in
 * opposite directions. It checks the resting look, then the listener counts as the behaviour is
 * disabled and enabled, and last the movement after a tap.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/ui/buttons/ButtonTestSupport.h"
#include "ui/buttons/CustomToggleButtonBehaviour.h"
#include "ui/buttons/DefaultToggleButton.h"

using namespace RuzaduVaved;
using duz::test::ButtonTest;

namespace {

TEST(CustomToggleButtonBehaviour, TheBallSlidesAndTheLabelsFadeWithTheToggle) {
  ButtonTest t;
  auto* toggle = t.Make<DefaultToggleButton>("switch");
  engine::GameObject* go = toggle->gameObject();
  // Kept inactive while the references are filled in, so the behaviour first becomes active with
  // all of them set.
  go->SetActive(false);
  auto* ball = go->AddComponent<CustomToggleButtonBehaviour>();
  ball->ball = engine::UiBuilder::CreateRect("ball", toggle->transform(), {50, 50});
  ball->ballOnPosition = engine::UiBuilder::CreateRect("on anchor", toggle->transform(), {1, 1});
  ball->ballOnPosition->SetLocalPosition({40, 0, 0});
  ball->ballOffPosition = engine::UiBuilder::CreateRect("off anchor", toggle->transform(), {1, 1});
  ball->ballOffPosition->SetLocalPosition({-40, 0, 0});
  ball->onText = engine::UiBuilder::CreateText("on", toggle->transform(), "ON");
  ball->offText = engine::UiBuilder::CreateText("off", toggle->transform(), "OFF");
  // The label of the state not shown dims to this alpha instead of vanishing.
  ball->minAlphaFade = 0.3f;
  go->SetActive(true);
  t.Frame();
  EXPECT_FLOAT_EQ(ball->ball->localPosition().x, -40.0f);
  EXPECT_FLOAT_EQ(ball->onText->color().a, 0.3f);
  EXPECT_FLOAT_EQ(ball->offText->color().a, 1.0f);

  // Switching it off and on again leaves one pair of listeners, none while off.
  for (int i = 0; i < 3; ++i) {
    ball->SetEnabled(false);
    EXPECT_EQ(toggle->OnToggleOnEvent().listenerCount(), 0u);
    ball->SetEnabled(true);
  }
  // Three rounds without removal would have left more than one listener here.
  EXPECT_EQ(toggle->OnToggleOnEvent().listenerCount(), 1u);
  EXPECT_EQ(toggle->OnToggleOffEvent().listenerCount(), 1u);

  t.TapAndListen();
  EXPECT_TRUE(toggle->ToggleState());
  t.Frame();  // 2 frames after the switch, still within the 0.05 s delay
  EXPECT_FLOAT_EQ(ball->ball->localPosition().x, -40.0f);
  // Long enough for the delay and the whole slide, so the end values can be compared exactly.
  t.ctx.Seconds(0.25f);
  EXPECT_FLOAT_EQ(ball->ball->localPosition().x, 40.0f);
  EXPECT_FLOAT_EQ(ball->onText->color().a, 1.0f);
  EXPECT_FLOAT_EQ(ball->offText->color().a, 0.3f);
}

}  // namespace
