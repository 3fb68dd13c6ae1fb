/*
 * Follows each special hand movement along its timeline: the slide, the hold with a growing
 * circle, and the figure eight played by an animator. Times are added up from the 0.15 s fade-in
 * and the phases after it, so a check falls just after the phase it is about. Where the exact
 * moment of an extreme is not known, the test steps through the movement and keeps the farthest
 * value.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "tests/ui/tutorials/TutorialTestSupport.h"

namespace {

using duz::test::TutorialTest;
using namespace RuzaduVaved::TutorialSystem;

TEST(SlideHandTutorial, SlidesToItsTargetAndBackWithTheBubbleMidway) {
  TutorialTest t;
  auto* slide = t.Create<SlideHandTutorial>();
  slide->AppearPosition({0, -300});
  slide->To({200, -300});
  slide->Text("Swipe!");
  slide->Appear();
  t.Seconds(0.2f);
  // Half of the way from start to target, (100, 0), plus the default text offset of (0, -150).
  EXPECT_EQ(slide->textArea->rectTransform()->anchoredPosition(), engine::Vector2(100, -150));

  // Press 0.25 s, slide 0.5 s, release 0.25 s, then the same backwards.
  float farthest = 0.0f;
  // Starts above any distance in the slide. It is lowered only after the hand has come within a
  // unit of the target, so the zero at the start doesn't count as the way back.
  float nearestAfter = 1000.0f;
  for (int i = 0; i < 64 * 2; ++i) {
    t.Steps(1);
    float x = slide->handContainer->anchoredPosition().x;
    farthest = std::max(farthest, x);
    if (farthest > 199.0f) nearestAfter = std::min(nearestAfter, x);
  }
  EXPECT_NEAR(farthest, 200.0f, 0.01f);
  EXPECT_NEAR(nearestAfter, 0.0f, 0.01f);
  EXPECT_EQ(slide->handContainer->anchoredPosition().y, 0.0f);
}

TEST(SlideHandTutorial, RestartSlidesFromTheStartEachTimeWithoutATap) {
  TutorialTest t;
  auto* slide = t.Create<SlideHandTutorial>();
  slide->RepeatType(RepeatType::Restart);
  slide->HasTapAnimation(false);
  slide->Appear();
  t.Seconds(0.15f + 0.15f + 0.5f + 0.05f);  // fade, fade in, slide
  EXPECT_NEAR(slide->handContainer->anchoredPosition().x, 200.0f, 0.01f);
  // With the tap switched off the hand is not pressed in, so its scale stays at 1.
  EXPECT_FLOAT_EQ(slide->handContainer->localScale().x, 1.0f);
  t.Seconds(0.4f);  // faded out, back at the start and fading in again
  EXPECT_LT(slide->handContainer->anchoredPosition().x, 100.0f);
}

TEST(TapAndHoldHandTutorial, HoldsWithAGrowingCircleThenLetsGo) {
  TutorialTest t;
  auto* hold = t.Create<TapAndHoldHandTutorial>();
  hold->Appear();
  t.Seconds(0.15f + 0.3f);
  EXPECT_NEAR(hold->handImage->transform()->localScale().x, 0.8f, 0.01f);
  EXPECT_NEAR(hold->shadowImage->transform()->localScale().x, 0.8f, 0.01f);
  // The shadow moves closer as the hand goes down, from -10 to -5, and back again on release.
  EXPECT_NEAR(hold->shadowImage->rectTransform()->anchoredPosition().x, -5.0f, 0.01f);
  t.Seconds(1.0f);  // shaking while the circle grows for 4 s
  EXPECT_NE(hold->handContainer->localEulerAngles().z, 0.0f);
  float growing = hold->circleImage->rectTransform()->sizeDelta().x;
  EXPECT_GT(growing, 10.0f);
  EXPECT_LT(growing, 60.0f);
  t.Seconds(2.9f);
  // 3.9 s into the 4 s of growth. At a constant rate the circle would be near 58.5, outside the
  // tolerance, so the growth has to slow down towards its end.
  EXPECT_NEAR(hold->circleImage->rectTransform()->sizeDelta().x, 60.0f, 0.5f);
  // 4.3 s after the press: the 4 s hold and a release of 0.3 s.
  t.Seconds(0.4f);  // released, moving to the next position
  EXPECT_NEAR(hold->handImage->transform()->localScale().x, 1.0f, 0.01f);
  EXPECT_NEAR(hold->shadowImage->rectTransform()->anchoredPosition().x, -10.0f, 0.01f);
  EXPECT_LT(hold->circleImage->rectTransform()->sizeDelta().x, 1.0f);
}

TEST(EightSlideHandTutorial, TheAnimatorPlaysThePathOncePerDuration) {
  TutorialTest t;
  auto* eight = t.Create<EightSlideHandTutorial>();
  eight->Duration(2.0f);
  eight->AppearPosition({30, 40});
  eight->Appear();
  t.Seconds(0.2f);
  ASSERT_NE(eight->Animator(), nullptr);
  // The speed is the inverse of the duration: one pass in 2 s is a speed of 1 / 2.
  EXPECT_FLOAT_EQ(eight->Animator()->speed(), 0.5f);
  EXPECT_EQ(eight->rectTransform()->anchoredPosition(), engine::Vector2(30, 40));
  EXPECT_FLOAT_EQ(eight->handImage->color().a, 1.0f);
  EXPECT_FLOAT_EQ(eight->shadowImage->color().a, 0.25f);
  float farthest = 0.0f;
  for (int i = 0; i < 64 * 2; ++i) {
    t.Steps(1);
    farthest = std::max(farthest, eight->handContainer->anchoredPosition().x);
  }
  // Positions are sampled once per step and can miss the exact peak, hence the wide tolerance.
  EXPECT_NEAR(farthest, 100.0f, 5.0f);
}

}  // namespace
