/*
 * Checks the behaviour shared by the tutorials through a TapHandTutorial: choosing positions,
 * fading in, looping, fading out, being destroyed and showing a text bubble. A test creates the
 * tutorial through the fixture, sets it up, calls Appear and then steps time to compare tween
 * values with the expected timeline. That timeline is a 0.15 s fade followed by loops of 0.9 s:
 * press, release and pause of 0.3 s each. Reading the next position moves an index on, so the
 * number of reads matters as much as their results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/ui/tutorials/TutorialTestSupport.h"

namespace {

using duz::test::TutorialTest;
using namespace RuzaduVaved::TutorialSystem;

float ContainerScale(BaseHandTutorial* tutorial) { return tutorial->handContainer->localScale().x; }

// The times at which the hand was pressed in all the way, one per press.
std::vector<float> PressBottoms(TutorialTest& t, BaseHandTutorial* tutorial, float seconds) {
  // Notes a time when the scale first gets down to 0.8, with a little room for float error. The
  // previous state is kept in a flag, so a hand that stays down for several steps counts as one
  // press. Times are measured from the call, not from Appear.
  std::vector<float> bottoms;
  bool down = false;
  double start = engine::Time::time();
  while (engine::Time::time() - start < seconds) {
    t.Steps(1);
    bool bottom = ContainerScale(tutorial) < 0.8f + 1e-3f;
    if (bottom && !down) bottoms.push_back(static_cast<float>(engine::Time::time() - start));
    down = bottom;
  }
  return bottoms;
}

TEST(BaseHandTutorial, PositionsCycleFromTheSecondOneOrComeAtRandom) {
  TutorialTest t;
  auto* tap = t.Create<TapHandTutorial>();
  tap->AppearPositions({{1, 0}, {2, 0}, {3, 0}});
  std::vector<float> read;
  // The getter moves the index on before it reads, so the second position comes first and the
  // fifth read ends on index 2, the third position.
  for (int i = 0; i < 5; ++i) read.push_back(tap->AppearPosition().x);
  EXPECT_EQ(read, (std::vector<float>{2, 3, 1, 2, 3}));
  EXPECT_EQ(tap->CurrentPositionIndex(), 2);

  tap->AppearInOrder(false);
  engine::Random::InitState(7);
  for (int i = 0; i < 20; ++i) {
    float x = tap->AppearPosition().x;
    EXPECT_TRUE(x == 1 || x == 2 || x == 3) << x;
  }
  // Reads in random order leave the index where the ordered ones put it.
  EXPECT_EQ(tap->CurrentPositionIndex(), 2);

  tap->AppearPosition({5, 6});
  EXPECT_EQ(tap->AppearPositions(), std::vector<engine::Vector2>{engine::Vector2(5, 6)});
  // With an empty list there is nothing to pick from, and the read falls back to the origin.
  tap->AppearPositions({});
  EXPECT_EQ(tap->AppearPosition(), engine::Vector2(0, 0));
}

TEST(BaseHandTutorial, ANewTapTutorialFadesInAndTapsForeverAtTheCentreWithoutABubble) {
  TutorialTest t;
  auto* tap = t.Create<TapHandTutorial>();
  tap->Appear();
  EXPECT_EQ(tap->rectTransform()->anchoredPosition(), engine::Vector2(0, 0));
  EXPECT_FALSE(tap->textArea->gameObject()->activeSelf());
  t.Seconds(0.08f);
  float alpha = tap->CanvasGroup()->alpha();
  EXPECT_GT(alpha, 0.2f);
  EXPECT_LT(alpha, 0.95f);

  // Press 0.3 s and release 0.3 s after the 0.15 s fade, then 0.3 s until the next press.
  std::vector<float> bottoms = PressBottoms(t, tap, 3.5f);
  // Presses are due at about 0.37, 1.27, 2.17 and 3.07 s, so 3.5 s hold the three that are needed
  // below.
  ASSERT_GE(bottoms.size(), 3u);
  // The bottom is reached 0.45 s after Appear, and 0.08 s of that had passed before the measuring
  // began.
  EXPECT_NEAR(bottoms[0], 0.15f + 0.3f - 0.08f, 0.05f);
  EXPECT_NEAR(bottoms[1] - bottoms[0], 0.9f, 0.04f);
  EXPECT_NEAR(bottoms[2] - bottoms[1], 0.9f, 0.04f);
  EXPECT_FLOAT_EQ(tap->CanvasGroup()->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(tap->handImage->color().a, 1.0f);
  EXPECT_FLOAT_EQ(tap->shadowImage->color().a, 0.25f);
  EXPECT_TRUE(tap->IsVisible());
}

TEST(BaseHandTutorial, TheFirstTapStaysWhereItAppearedAndTheNextOnesMoveOnInOrder) {
  TutorialTest t;
  auto* tap = t.Create<TapHandTutorial>();
  tap->AppearPositions({{0, 0}, {100, 0}, {200, 0}});
  tap->Appear();
  EXPECT_EQ(tap->rectTransform()->anchoredPosition(), engine::Vector2(100, 0));
  t.Seconds(0.7f);  // the first tap, on the spot (its read took the third position)
  EXPECT_EQ(tap->rectTransform()->anchoredPosition(), engine::Vector2(100, 0));
  // 1.2 s after Appear: the first loop ended at 0.15 + 0.9 = 1.05 s.
  t.Seconds(0.5f);  // moved to the first position for the second tap
  EXPECT_EQ(tap->rectTransform()->anchoredPosition(), engine::Vector2(0, 0));
  // 2.1 s after Appear: the third loop began at 0.15 + 2 x 0.9 = 1.95 s and took the next position
  // in the cycle.
  t.Seconds(0.9f);
  EXPECT_EQ(tap->rectTransform()->anchoredPosition(), engine::Vector2(100, 0));
}

TEST(BaseHandTutorial, RestartFadesTheHandOutAtTheEndOfEachLoopAndInAgain) {
  TutorialTest t;
  auto* tap = t.Create<TapHandTutorial>();
  tap->RepeatType(RepeatType::Restart);
  tap->Appear();
  float lowest = 1.0f;
  float highestAfterLowest = 0.0f;
  for (int i = 0; i < 128; ++i) {
    t.Steps(1);
    float a = tap->handImage->color().a;
    // Each new low resets the peak, so at the end it holds the highest alpha since the lowest one.
    // A bright hand before the fade-out therefore can't pass for the fade-in after it.
    if (a < lowest) {
      lowest = a;
      highestAfterLowest = 0.0f;
    }
    highestAfterLowest = std::max(highestAfterLowest, a);
  }
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highestAfterLowest, 0.99f);
}

TEST(BaseHandTutorial, HidingFadesOutAndDestroysItOnce) {
  TutorialTest t;
  auto* tap = t.Create<TapHandTutorial>();
  // The reference turns false once the object is destroyed, which the plain pointer can't tell.
  engine::Ref<TapHandTutorial> alive(tap);
  tap->Appear();
  t.Seconds(1.0f);
  engine::TweenId handId = tap->HandTweenId();
  EXPECT_TRUE(engine::Tweens::IsTweening(handId));
  tap->Disappear();
  tap->Disappear();  // ignored while disappearing
  // The hand's loop stops at once, while the tutorial itself lives on until its fade-out has
  // ended.
  EXPECT_FALSE(engine::Tweens::IsTweening(handId));
  t.Seconds(0.08f);
  ASSERT_TRUE(alive);
  EXPECT_GT(tap->CanvasGroup()->alpha(), 0.05f);
  EXPECT_LT(tap->CanvasGroup()->alpha(), 0.8f);
  t.Seconds(0.15f);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(t.service->HandTutorials().empty());
}

TEST(BaseHandTutorial, DestroyedWhileShowingItsHandTweensEndAndItLeavesThePanels) {
  TutorialTest t;
  auto* tap = t.Create<TapHandTutorial>();
  tap->Appear();
  t.Seconds(0.5f);
  engine::TweenId handId = tap->HandTweenId();
  // Destroyed directly, without Disappear, so ending the tweens and leaving the service's list
  // must follow from the destruction itself.
  engine::Object::Destroy(tap->gameObject());
  t.Steps(1);
  EXPECT_FALSE(engine::Tweens::IsTweening(handId));
  EXPECT_TRUE(t.service->HandTutorials().empty());
}

TEST(BaseHandTutorial, TheBubbleFitsItsTextAndShowsOnlyForAText) {
  TutorialTest t;
  auto* tap = t.Create<TapHandTutorial>();
  // Blanks count as no text, so the bubble stays hidden.
  tap->Text("   ");
  tap->Appear();
  EXPECT_FALSE(tap->textArea->gameObject()->activeSelf());

  tap->SetText("Tap to jump", true);
  EXPECT_TRUE(tap->textArea->gameObject()->activeSelf());
  EXPECT_EQ(tap->Text(), "Tap to jump");
  EXPECT_EQ(tap->textMesh->text(), "Tap to jump");
  EXPECT_EQ(tap->textArea->rectTransform()->anchoredPosition(), engine::Vector2(0, -150));
  t.Steps(2);
  engine::Vector2 label = tap->textMesh->rectTransform()->rect().size();
  EXPECT_GT(label.x, 50.0f);
  // The bubble follows the measured label with a margin of 35 percent: a label 100 wide gives a
  // bubble 135 wide.
  EXPECT_NEAR(tap->textArea->rectTransform()->sizeDelta().x, label.x * 1.35f, 0.01f);
  EXPECT_NEAR(tap->textArea->rectTransform()->sizeDelta().y, label.y * 1.35f, 0.01f);
  EXPECT_NE(tap->textArea->transform()->localScale(), engine::Vector3::one());  // the punch
  t.Seconds(0.2f);
  EXPECT_EQ(tap->textArea->transform()->localScale(), engine::Vector3::one());

  tap->SetText("", false);
  EXPECT_FALSE(tap->textArea->gameObject()->activeSelf());
  // Unlike the text banners, a hand tutorial treats a missing text as normal and logs nothing.
  EXPECT_FALSE(t.ctx.log().Has("Text is null!"));
}

}  // namespace
