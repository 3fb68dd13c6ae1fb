/*
 * Checks tween animations set up as components on a box. The tween is built when the component
 * starts in a frame, so the settings made right after adding it still count. Linear easing and
 * steps of a quarter second make each expected position a plain fraction of the way.
 */
#include <gtest/gtest.h>

#include "engine/animation/TweenAnimation.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::ExpectNear;
using duz::test::GameTestContext;

namespace {

// A bare colour holder; the animation reaches it only through the getter and setter it is given.
class Tint : public Behaviour {
 public:
  Color color = Color::white();
};

class TweenAnimationTest : public ::testing::Test {
 protected:
  GameTestContext ctx;
  GameObject* box = ctx.Create("box");
  int completed = 0;

  TweenAnimation* Add(TweenAnimationType type, Vector3 end, float duration = 1.0f) {
    auto* a = box->AddComponent<TweenAnimation>();
    a->animationType = type;
    a->endValueV3 = end;
    a->duration = duration;
    a->easeType = Ease::Linear;
    a->onComplete.Subscribe([this] { ++completed; });
    return a;
  }
};

}  // namespace

TEST_F(TweenAnimationTest, PlaysByItselfWhenItStartsAndReportsItsEnd) {
  Add(TweenAnimationType::Move, {4, 0, 0});
  ctx.Frame(0.25f);
  ExpectNear(box->transform()->position(), {1, 0, 0});
  // This runs a quarter second past the end, so the box must neither overshoot nor report twice.
  ctx.Frames(4, 0.25f);
  ExpectNear(box->transform()->position(), {4, 0, 0});
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenAnimationTest, PlayPauseRewindRestartAndComplete) {
  TweenAnimation* a = Add(TweenAnimationType::LocalMove, {0, 2, 0});
  a->autoPlay = false;
  a->autoKill = false;
  a->delay = 0.25f;
  ctx.Frames(2, 0.25f);
  EXPECT_EQ(box->transform()->position(), Vector3::zero());
  // Without auto play the tween is still built, it just waits for Play.
  ASSERT_TRUE(a->tween());

  a->Play();
  ctx.Frames(3, 0.25f);  // the delay, then half way
  ExpectNear(box->transform()->position(), {0, 1, 0});
  a->Pause();
  ctx.Frames(2, 0.25f);
  ExpectNear(box->transform()->position(), {0, 1, 0});
  a->Rewind();
  // Rewinding moves the object at once, without a frame.
  ExpectNear(box->transform()->position(), {0, 0, 0});
  a->Restart();
  // Restarting runs the delay again: 0.25 s of waiting, then a quarter of the 2 units.
  ctx.Frames(2, 0.25f);
  ExpectNear(box->transform()->position(), {0, 0.5f, 0});
  a->Complete();
  // Completing jumps to the end value and raises the event straight away.
  ExpectNear(box->transform()->position(), {0, 2, 0});
  EXPECT_EQ(completed, 1);
  a->Restart();  // kept after completing, so it plays again
  ctx.Frames(6, 0.25f);
  EXPECT_EQ(completed, 2);
}

TEST_F(TweenAnimationTest, RegeneratingStartsAFreshTweenFromWhereTheObjectIs) {
  TweenAnimation* a = Add(TweenAnimationType::Move, {4, 0, 0});
  a->relative = true;
  ctx.Frames(2, 0.25f);  // at 2
  // The new tween starts at 2 and, being relative, ends at 2 + 4 = 6.
  a->CreateTween(true, true);
  ctx.Frames(4, 0.25f);
  ExpectNear(box->transform()->position(), {6, 0, 0});
  EXPECT_EQ(completed, 1);  // the first was killed, not completed
  a->CreateTween(false, true);  // none lives: a new one
  ctx.Frames(4, 0.25f);
  ExpectNear(box->transform()->position(), {10, 0, 0});
}

TEST_F(TweenAnimationTest, FadesAndColoursWhatItIsGivenAndPunchesComeBack) {
  Tint* tint = box->AddComponent<Tint>();
  TweenAnimation* fade = Add(TweenAnimationType::Fade, {});
  fade->endValueFloat = 0.0f;
  fade->SetColorTarget(tint, [tint] { return tint->color; }, [tint](Color c) { tint->color = c; });
  TweenAnimation* punch = Add(TweenAnimationType::PunchScale, {0.5f, 0.5f, 0.5f}, 0.5f);
  punch->vibrato = 4;
  ctx.Frames(2, 0.25f);
  EXPECT_NEAR(tint->color.a, 0.5f, 1e-4f);
  // Fading touches the alpha only.
  EXPECT_EQ(tint->color.r, 1.0f);
  ctx.Frames(2, 0.25f);
  EXPECT_NEAR(tint->color.a, 0.0f, 1e-4f);
  // The punch lasted half a second and is over by now; it has to leave the scale as it found it.
  ExpectNear(box->transform()->localScale(), Vector3::one());
  EXPECT_EQ(completed, 2);

  // Without a colour target there is nothing to tween.
  TweenAnimation* colour = Add(TweenAnimationType::Color, {});
  ctx.Frame(0.25f);
  EXPECT_FALSE(colour->tween());
  EXPECT_TRUE(ctx.log().Has("no colour target", true));
}
