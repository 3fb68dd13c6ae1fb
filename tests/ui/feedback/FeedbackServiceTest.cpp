/*
 * Checks how the service creates, finds, shows and hides popups by their type. Create hands back a
 * popup with its defaults that has not appeared yet, while Show also starts it. The popups stay in
 * the service's list in the order they were made, and Get and Hide work on the newest one of the
 * asked type.
 */
#include <gtest/gtest.h>

#include "tests/ui/feedback/FeedbackTestSupport.h"

namespace {

using duz::test::FeedbackTest;
using namespace RuzaduVaved::FeedbackSystem;
using RuzaduVaved::ColoredTextFeedback;

TEST(FeedbackService, EachKindIsMadeWithItsDefaultsOnTopOfTheCanvas) {
  FeedbackTest t;
  auto* text = t.service->Create<TextFeedback>();
  auto* colored = t.service->Create<ColoredTextFeedback>();
  auto* emoji = t.service->Create<EmojiFeedback>();
  ASSERT_TRUE(text && colored && emoji);
  EXPECT_EQ(dynamic_cast<ColoredTextFeedback*>(text), nullptr);  // the first template of the kind
  for (BaseFeedback* made : {static_cast<BaseFeedback*>(text), static_cast<BaseFeedback*>(colored),
                             static_cast<BaseFeedback*>(emoji)}) {
    // These are the values a popup has before a caller changes it, and other feedback tests rely
    // on them, such as the angle of 30 and the rise of 50.
    EXPECT_FLOAT_EQ(made->Duration(), 0.25f);
    EXPECT_FLOAT_EQ(made->Scale(), 1.0f);
    EXPECT_FLOAT_EQ(made->RotationAngle(), 30.0f);
    EXPECT_EQ(made->RotationRepeat(), 5);
    EXPECT_EQ(made->AppearPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(made->DisappearPosition(), engine::Vector2(0, 50));
    EXPECT_TRUE(made->HasFadeOnDisappear());
    EXPECT_FLOAT_EQ(made->CanvasGroup()->alpha(), 1.0f);
    // A created popup is opaque but has scale zero, so it stays out of sight until Appear.
    EXPECT_EQ(made->content->localScale(), engine::Vector3::zero());
    EXPECT_EQ(made->transform()->parent(), t.canvas->transform());
  }
  // Later siblings are drawn over earlier ones. The emoji was made last, so it must have the
  // highest index among the canvas's children, the template holder included.
  EXPECT_EQ(emoji->transform()->GetSiblingIndex(), t.canvas->transform()->childCount() - 1);
  EXPECT_EQ(text->Text(), "Feedback");
  EXPECT_EQ(colored->Text(), "Feedback");
  EXPECT_FLOAT_EQ(colored->CharacterSpacing(), 0.0f);
  EXPECT_EQ(colored->Color(), engine::Color::white());
  EXPECT_EQ(emoji->EmojiType(), EmojiType::CryingFace);
  EXPECT_EQ(t.service->Feedbacks().size(), 3u);
}

TEST(FeedbackService, GetAndHideActOnTheLastOfAKind) {
  FeedbackTest t;
  t.service->Hide<EmojiFeedback>();  // none: nothing happens
  EXPECT_EQ(t.service->Get<EmojiFeedback>(), nullptr);
  t.service->Show<EmojiFeedback>();
  t.service->Show<EmojiFeedback>();
  ASSERT_EQ(t.service->Feedbacks().size(), 2u);
  // The list holds base pointers in order of creation, so index 1 is the popup from the second
  // Show.
  auto* first = dynamic_cast<EmojiFeedback*>(t.service->Feedbacks()[0]);
  auto* last = dynamic_cast<EmojiFeedback*>(t.service->Feedbacks()[1]);
  EXPECT_EQ(t.service->Get<EmojiFeedback>(), last);
  EXPECT_TRUE(last->IsAppearing());
  t.service->Hide<EmojiFeedback>();
  EXPECT_TRUE(last->IsDisappearing());
  EXPECT_FALSE(first->IsDisappearing());
}

TEST(FeedbackService, AMissingTemplateIsAnErrorAndShowsNothing) {
  FeedbackTest t;
  // Without templates there is nothing to build a popup from, so Show must log and leave the list
  // empty.
  t.service->feedbackTemplates.clear();
  t.service->Show<TextFeedback>();
  EXPECT_TRUE(t.service->Feedbacks().empty());
  EXPECT_TRUE(t.ctx.log().Has("Feedback template is missing", true));
}

}  // namespace
