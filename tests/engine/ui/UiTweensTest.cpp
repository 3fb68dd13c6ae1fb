/*
 * Plays tweens on a canvas group, an image, a rect, a text and a scroll view at once and compares
 * values halfway and at the end, then takes a button through its states to see how its target
 * graphic shows them. Tweens and fed fingers take effect as frames run, so frames are stepped
 * before those values are read.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/LayoutElement.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using duz::test::UiTest;

TEST(UiTweens, AnimateGroupsGraphicsImagesRectsTextsAndScrollViews) {
  UiTest ui;
  RectTransform* rt = UiBuilder::CreateRect("r", ui.root, {100, 100});
  auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
  auto* image = rt->gameObject()->AddComponent<Image>();
  Text* text = UiBuilder::CreateText("t", ui.root, "0");
  ScrollRect* scroll = UiBuilder::CreateScrollView("s", ui.root, {100, 100});
  for (int i = 0; i < 4; ++i) {
    UiBuilder::CreateRect("row", scroll->content(), {100, 50})->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(50);
  }
  // Lays out the rows first: four of 50 make content 200 high in a view of 100, which gives the
  // scroll tween a range to move over.
  ui.Frame();
  image->SetColor(Color(1, 0, 0, 1));
  Tweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::Fade(image, 0.5f, 1.0f).SetEase(Ease::Linear);
  Tweens::FillAmount(image, 0.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::SizeDelta(rt, {300, 50}, 1.0f).SetEase(Ease::Linear);
  Tweens::AnchorPosY(rt, 40, 1.0f).SetEase(Ease::Linear);
  Tweens::Counter(text, 0, 12000, 1.0f).SetEase(Ease::Linear);
  Tweens::VerticalNormalizedPos(scroll, 0.0f, 1.0f).SetEase(Ease::Linear);
  // Two quarter-second frames take the one-second linear tweens to half: size (100, 100) towards
  // (300, 50) reads (200, 75), and y from 0 towards 40 reads 20.
  ui.ctx.Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(image->color().a, 0.75f);
  // Fade moves alpha alone, so the red set above must survive it.
  EXPECT_FLOAT_EQ(image->color().r, 1.0f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  EXPECT_EQ(rt->sizeDelta(), Vector2(200, 75));
  EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 20));
  EXPECT_EQ(text->text(), "6,000");
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
  ui.ctx.Frames(2, 0.25f);
  EXPECT_EQ(text->text(), "12,000");
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);

  // A tween of a destroyed element dies with it; a null one is an empty handle.
  Tween t = Tweens::ToColor(image, Color::blue(), 1.0f);
  Object::Destroy(rt->gameObject());
  ui.Frame();
  EXPECT_FALSE(t.IsActive());
  // The cast says which Fade is meant; a bare nullptr has no element type.
  EXPECT_FALSE(Tweens::Fade(static_cast<CanvasGroup*>(nullptr), 1.0f, 1.0f).IsActive());
}

TEST(Selectable, TransitionsTintOrScaleItsTargetByState) {
  UiTest ui;
  Button* button = UiBuilder::CreateButton("b", ui.root, "Go", {100, 100});
  Graphic* target = button->targetGraphic();
  ColorBlock colors;
  colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
  // With no fade time the tint is complete after one frame and can be compared exactly.
  colors.fadeDuration = 0.0f;
  button->SetColors(colors);
  ui.Down(0, {400, 300});
  ui.Frame();
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
  EXPECT_EQ(target->tint(), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(target->color(), Color::white());  // the colour itself stays
  ui.Up(0);
  ui.Frame();
  // The click leaves the button selected, so its tint goes to the selected colour.
  EXPECT_EQ(target->tint(), colors.selectedColor);

  button->SetTransition(Selectable::Transition::Scale);
  ScaleBlock scales;
  scales.pressedScale = 0.8f;
  scales.duration = 0.1f;
  button->SetScales(scales);
  ui.Down(0, {400, 300});
  ui.Frame();
  // The scale takes 0.1 seconds to arrive, so several frames pass before its end value is read.
  ui.ctx.Frames(12);
  EXPECT_NEAR(target->transform()->localScale().x, 0.8f, 1e-4f);
  ui.Up(0);
  ui.ctx.Frames(12);
  EXPECT_NEAR(target->transform()->localScale().x, 1.0f, 1e-4f);

  button->SetInteractable(false);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
}
