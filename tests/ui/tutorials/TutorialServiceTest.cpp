/*
 * Checks how the service creates tutorials: it picks the template of the wanted type, places the
 * copy last under a canvas, initializes it and lists it. The first test holds the defaults of the
 * six kinds in a table and uses a fresh fixture per row, so the list can be expected to hold
 * exactly one entry. The others change where the template or the canvas comes from: a shortened
 * list, values given in the call, or a service placed outside the canvas.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "tests/ui/tutorials/TutorialTestSupport.h"

namespace {

using duz::test::TutorialTest;
using namespace RuzaduVaved::TutorialSystem;

// One kind and its defaults. The banners convert to the hand base class as well, so a single loop
// can read the same properties from hands and texts.
struct Defaults {
  const char* kind;
  std::function<BaseHandTutorial*(TutorialTest&)> create;
  float duration;
  float delayBetweenLoops;
  engine::Ease ease;
  engine::Vector2 textOffset;
};

TEST(TutorialService, EveryKindIsCreatedWithItsDefaultsOnTopOfTheCanvas) {
  const Defaults table[] = {
      {"tap", [](TutorialTest& t) { return t.Create<TapHandTutorial>(); }, 0.3f, 0.3f, engine::Ease::InOutSine, {0, -150}},
      {"slide", [](TutorialTest& t) { return t.Create<SlideHandTutorial>(); }, 0.5f, 0.5f, engine::Ease::InOutSine, {0, -150}},
      {"eight", [](TutorialTest& t) { return t.Create<EightSlideHandTutorial>(); }, 1.5f, 0.5f, engine::Ease::InOutSine, {0, -250}},
      {"hold", [](TutorialTest& t) { return t.Create<TapAndHoldHandTutorial>(); }, 2.0f, 0.5f, engine::Ease::InOutSine, {0, -150}},
      {"header", [](TutorialTest& t) { return t.Create<HeaderTextTutorial>(); }, 0.15f, 0.5f, engine::Ease::OutBack, {0, 0}},
      {"text", [](TutorialTest& t) { return t.Create<TextTutorial>(); }, 0.15f, 0.5f, engine::Ease::OutBack, {0, 0}},
  };
  for (const Defaults& row : table) {
    SCOPED_TRACE(row.kind);
    TutorialTest t;
    BaseHandTutorial* made = row.create(t);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsInitialized());
    EXPECT_EQ(made->transform()->parent(), t.canvas->transform());
    // The last sibling is drawn over the ones before it, so a new tutorial covers what the canvas
    // already shows.
    EXPECT_EQ(made->transform()->GetSiblingIndex(), t.canvas->transform()->childCount() - 1);
    EXPECT_FLOAT_EQ(made->Duration(), row.duration);
    EXPECT_FLOAT_EQ(made->DelayBetweenLoops(), row.delayBetweenLoops);
    EXPECT_EQ(made->Ease(), row.ease);
    EXPECT_EQ(made->TextOffset(), row.textOffset);
    EXPECT_FLOAT_EQ(made->Scale(), 1.0f);
    EXPECT_FLOAT_EQ(made->Rotation(), 0.0f);
    EXPECT_EQ(made->RepeatType(), RepeatType::PingPong);
    EXPECT_TRUE(made->Text().empty());
    EXPECT_EQ(made->AppearPositions(), std::vector<engine::Vector2>{engine::Vector2(0, 0)});
    // Created does not mean shown: the tutorial stays invisible until Appear is called.
    EXPECT_FALSE(made->IsVisible());
    ASSERT_EQ(t.service->HandTutorials().size(), 1u);
    EXPECT_EQ(t.service->HandTutorials()[0], made);
  }
}

TEST(TutorialService, TheHandPictureIsFittedToTurnAboutItsOwnPivot) {
  TutorialTest t;
  auto* tap = t.Create<TapHandTutorial>();
  // Hand and shadow share size and pivot, a quarter in from the left and three quarters up. With
  // different pivots the two would drift apart when scaled.
  for (engine::Image* image : {tap->handImage.get(), tap->shadowImage.get()}) {
    EXPECT_EQ(image->rectTransform()->sizeDelta(), engine::Vector2(64, 64));
    EXPECT_EQ(image->rectTransform()->pivot(), engine::Vector2(0.25f, 0.75f));
  }
  auto* slide = t.Create<SlideHandTutorial>();
  EXPECT_EQ(slide->To(), engine::Vector2(200, 0));
  EXPECT_TRUE(slide->HasTapAnimation());
}

TEST(TutorialService, AMissingTemplateIsAnErrorAndGivesNothing) {
  TutorialTest t;
  // Keeps just the first template, which leaves none for the slide.
  t.service->handTutorialTemplates = {t.service->handTutorialTemplates[0]};
  EXPECT_EQ(t.Create<SlideHandTutorial>(), nullptr);
  EXPECT_TRUE(t.ctx.log().Has(
      "Please add a SlideHandTutorial template to the hand tutorial templates of the TutorialService!"));

  // A given template wins over the list, and the given canvas over the service's.
  engine::Canvas* other = engine::UiBuilder::CreateCanvas("Other");
  auto* fromGiven = t.service->Create<BaseHandTutorial>(other, t.holder->transform()->GetChild(1)->gameObject()
                                                                   ->GetComponent<SlideHandTutorial>());
  // The call asks for the base type, so the template decides what is made. The shortened list
  // still has no slide template, which shows that the given one was used.
  ASSERT_NE(dynamic_cast<SlideHandTutorial*>(fromGiven), nullptr);
  EXPECT_EQ(fromGiven->transform()->parent(), other->transform());
}

TEST(TutorialService, WithoutACanvasOfItsOwnThePanelServicesCanvasIsUsed) {
  TutorialTest t;
  engine::GameObject* elsewhere = t.ctx.Create("Service Elsewhere");
  auto* second = elsewhere->AddComponent<TutorialService>();
  // The templates are shared with the first service, so a canvas is the one thing this service
  // lacks.
  second->handTutorialTemplates = t.service->handTutorialTemplates;
  auto* made = second->Create<TapHandTutorial>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform()->parent(), t.canvas->transform());
}

}  // namespace
