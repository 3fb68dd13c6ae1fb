/*
 * Plays popups frame by frame on the canvas that FeedbackTest sets up and checks how they move,
 * how long they live, and what they show. A test creates a popup through the service, fills in its
 * values, calls Appear and then lets time pass with Seconds, because the motion comes from tweens.
 * Watch samples a popup until it is destroyed or the time is up and hands the moments it saw back
 * in a Life. Times are therefore exact to about one step, which is why the checks on them allow
 * 0.05 s.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "tests/ui/feedback/FeedbackTestSupport.h"

namespace {

using duz::test::FeedbackTest;
using namespace RuzaduVaved::FeedbackSystem;
using RuzaduVaved::ColoredTextFeedback;

// Brings the engine's angle into a signed one, so a swing to 330 degrees reads as -30 and both
// sides can be compared by size or by sign.
float Turn(BaseFeedback* f) {
  float z = f->content->localEulerAngles().z;
  return z > 180.0f ? z - 360.0f : z;
}

struct Life {
  // Seconds since Watch was called, with -1 meaning that it was not seen to happen.
  float disappearAt = -1.0f;  // from the appear call
  float invisibleAt = -1.0f;
  float largestTurn = 0.0f;
  bool destroyed = false;
};

// Plays the popup to its end, watching when it starts to disappear and when it can no longer
// be seen.
Life Watch(FeedbackTest& t, BaseFeedback* feedback, float seconds) {
  // The raw pointer cannot tell that the popup is gone, but this reference turns false. It is
  // tested again after each step, before the popup is read, because the step itself may destroy
  // it.
  engine::Ref<BaseFeedback> alive(feedback);
  Life life;
  float start = t.Now();
  while (t.Now() - start < seconds && alive) {
    t.Seconds(FeedbackTest::kStep);
    if (!alive) break;
    float at = t.Now() - start;
    if (life.disappearAt < 0.0f && feedback->IsDisappearing()) life.disappearAt = at;
    // A popup leaves either by fading or by shrinking, so reaching zero in one of the two is
    // enough to count as unseen.
    bool seen = feedback->CanvasGroup()->alpha() > 0.001f && feedback->content->localScale().x > 0.001f;
    if (life.invisibleAt < 0.0f && !seen) life.invisibleAt = at;
    life.largestTurn = std::max(life.largestTurn, std::fabs(Turn(feedback)));
  }
  life.destroyed = !alive;
  return life;
}

TEST(BaseFeedback, WithTheFadeItFloatsUpFadingAndGoesAfterOneAndAHalfSeconds) {
  FeedbackTest t;
  auto* text = t.service->Create<TextFeedback>();
  text->AppearPosition({10, 20});
  text->Text("Perfect");
  text->Appear();
  EXPECT_EQ(text->rectTransform()->anchoredPosition(), engine::Vector2(10, 20));
  EXPECT_EQ(text->textMesh->text(), "Perfect");
  t.Seconds(0.3f);
  EXPECT_NEAR(text->content->localScale().x, 1.0f, 0.01f);
  t.Seconds(0.5f);
  EXPECT_NEAR(text->CanvasGroup()->alpha(), 0.0f, 0.001f);
  // The rise ends at the default disappear position, (0, 50), measured on the content and not on
  // the root, which holds the appear position.
  EXPECT_NEAR(text->content->anchoredPosition().y, 50.0f, 0.01f);
  Life life = Watch(t, text, 2.0f);
  // Watch starts 0.8 s after Appear, so the popup should start to disappear at about 0.7 on its
  // clock, and adding 0.8 gives 1.5.
  EXPECT_NEAR(life.disappearAt + 0.8f, 1.5f, 0.05f);
  EXPECT_TRUE(life.destroyed);
}

TEST(BaseFeedback, WithoutTheFadeItTurnsBackAndShrinksAwayAfterOnePointEightSevenFive) {
  FeedbackTest t;
  auto* emoji = t.service->Create<EmojiFeedback>();
  emoji->HasFadeOnDisappear(false);
  emoji->Appear();
  Life life = Watch(t, emoji, 3.0f);
  EXPECT_NEAR(life.largestTurn, 30.0f, 0.5f);
  // Here the popup is already shrunk away when it reports that it disappears, so both moments are
  // the same.
  EXPECT_NEAR(life.invisibleAt, 1.875f, 0.05f);
  EXPECT_NEAR(life.disappearAt, 1.875f, 0.05f);
  EXPECT_TRUE(life.destroyed);
}

TEST(BaseFeedback, TheWobbleSideIsDrawnAtRandomAndKeptInTheField) {
  FeedbackTest t;
  int flipped = 0;
  // A fixed seed makes the 16 draws the same on each run, so the check that both signs turn up
  // cannot fail by chance.
  engine::Random::InitState(3);
  for (int i = 0; i < 16; ++i) {
    auto* text = t.service->Create<TextFeedback>();
    text->Appear();
    EXPECT_FLOAT_EQ(std::fabs(text->RotationAngle()), 30.0f);
    if (text->RotationAngle() < 0.0f) ++flipped;
  }
  EXPECT_GT(flipped, 0);
  EXPECT_LT(flipped, 16);
  t.Seconds(0.25f);  // past the first half swing
  auto* last = t.service->Get<TextFeedback>();
  // The product is positive when the content turns to the side the field names: a turn of -12 with
  // an angle of -30 gives 360.
  EXPECT_GT(Turn(last) * last->RotationAngle(), 0.0f);
}

TEST(BaseFeedback, TheColouredKindColoursItsWordAndSpreadsItsLettersOnceUp) {
  FeedbackTest t;
  auto* colored = t.service->Create<ColoredTextFeedback>();
  colored->Color(engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
  colored->CharacterSpacing(12.0f);
  colored->Appear();
  EXPECT_EQ(colored->textMesh->color(), engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
  // The spacing asked for is a target. It starts at 0 and reaches 12 later by a tween.
  EXPECT_FLOAT_EQ(colored->textMesh->characterSpacing(), 0.0f);
  t.Seconds(0.1f);  // appeared; the spacing tweens over one swing
  EXPECT_TRUE(colored->IsVisible());
  t.Seconds(0.3f);
  EXPECT_FLOAT_EQ(colored->textMesh->characterSpacing(), 12.0f);
}

TEST(BaseFeedback, TheEmojiKindShowsThePictureOfItsType) {
  FeedbackTest t;
  auto* beaming = t.service->Create<EmojiFeedback>();
  beaming->SetEmoji(EmojiType::BeamingFace);
  beaming->Appear();
  EXPECT_EQ(beaming->image->sprite(), t.beaming);
  auto* crying = t.service->Create<EmojiFeedback>();
  crying->Appear();
  // No type was set here, so the default one, the crying face, is shown.
  EXPECT_EQ(crying->image->sprite(), t.crying);
  auto* nerd = t.service->Create<EmojiFeedback>();
  nerd->SetEmoji(EmojiType::NerdFace);
  nerd->Appear();
  // The template lists no sprite for this type, so the image ends up without one and not with
  // another type's picture.
  EXPECT_EQ(nerd->image->sprite(), nullptr);
}

TEST(BaseFeedback, ThePoolsHooksStopItAndBringBackItsDefaults) {
  FeedbackTest t;
  auto* text = t.service->Create<TextFeedback>();
  text->HasFadeOnDisappear(false);
  text->Scale(2.0f);
  text->Appear();
  t.Seconds(0.2f);
  // The tween must be running at this point, otherwise finding it stopped after OnDespawn would
  // prove nothing.
  EXPECT_TRUE(engine::Tweens::IsTweening(text->ContentTweenId()));
  text->OnDespawn();
  EXPECT_FALSE(engine::Tweens::IsTweening(text->ContentTweenId()));
  // Scale and fade were changed before Appear, so these values show a real reset and not ones that
  // were never touched.
  EXPECT_FLOAT_EQ(text->Scale(), 1.0f);
  EXPECT_TRUE(text->HasFadeOnDisappear());
  EXPECT_EQ(text->content->localScale(), engine::Vector3::zero());
  EXPECT_EQ(text->Text(), "Feedback");
}

}  // namespace
