/*
 * Checks the text banners, which grow from nothing to full size, shrink again on Disappear and are
 * then destroyed. The header and the plain text run through the same steps in a table, as they
 * differ in how they show their text. Other tests cover a blank text and taking the position from
 * an anchor or a marker object.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Object.h"
#include "tests/ui/tutorials/TutorialTestSupport.h"

namespace {

using duz::test::TutorialTest;
using namespace RuzaduVaved::TutorialSystem;

TEST(BaseTextTutorial, BannersScaleInWithTheirTextAndOutToBeDestroyed) {
  // The factory returns the common base, so one loop can drive both kinds. The header shows its
  // text in capitals, the other as given.
  struct Row {
    const char* kind;
    std::function<BaseTextTutorial*(TutorialTest&)> create;
    const char* shown;
  };
  const Row rows[] = {
      {"header", [](TutorialTest& t) { return t.Create<HeaderTextTutorial>(); }, "CATCH THE BALL!"},
      {"text", [](TutorialTest& t) { return t.Create<TextTutorial>(); }, "Catch the ball!"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    TutorialTest t;
    BaseTextTutorial* banner = row.create(t);
    engine::Ref<BaseTextTutorial> alive(banner);
    banner->AppearPosition({0, 300});
    banner->Rotation(10.0f);
    banner->Text("Catch the ball!");
    banner->Appear();
    EXPECT_EQ(banner->rectTransform()->anchoredPosition(), engine::Vector2(0, 300));
    EXPECT_EQ(banner->transform()->localScale(), engine::Vector3::zero());
    // The rotation goes to the text area, while the scaling is done on the banner itself.
    EXPECT_NEAR(banner->textArea->transform()->localEulerAngles().z, 10.0f, 0.01f);
    EXPECT_EQ(banner->textMesh->text(), row.shown);
    EXPECT_TRUE(banner->textArea->gameObject()->activeSelf());
    t.Seconds(0.1f);
    EXPECT_GT(banner->transform()->localScale().x, 0.5f);  // OutBack overshoots near its end
    // 0.2 s in total, past the 0.15 s a banner takes to grow, so the overshoot has settled at 1.
    t.Seconds(0.1f);
    EXPECT_FLOAT_EQ(banner->transform()->localScale().x, 1.0f);

    banner->Disappear();
    t.Seconds(0.1f);
    // Fatal, because the next line uses the banner, which must still exist partway through
    // shrinking.
    ASSERT_TRUE(alive);
    EXPECT_LT(banner->transform()->localScale().x, 1.0f);
    t.Seconds(0.1f);
    EXPECT_FALSE(alive);
  }
}

TEST(BaseTextTutorial, ABlankTextHidesTheBubbleAndSaysSo) {
  TutorialTest t;
  auto* header = t.Create<HeaderTextTutorial>();
  header->Text("  ");
  header->Appear();
  EXPECT_FALSE(header->textArea->gameObject()->activeSelf());
  // A banner without text has nothing to show, so this is logged, whereas a hand tutorial stays
  // silent.
  EXPECT_TRUE(t.ctx.log().Has("Text is null!"));
}

TEST(BaseTextTutorial, AnAnchorGivesThePositionAgainOnReposition) {
  TutorialTest t;
  auto* text = t.Create<TextTutorial>();
  engine::RectTransform* anchor = engine::UiBuilder::CreateRect("Anchor", t.canvas->transform());
  anchor->SetLocalPosition({40, 50, 0});
  text->SetAnchor(anchor);
  EXPECT_EQ(text->AppearPositions(), std::vector<engine::Vector2>{engine::Vector2(40, 50)});
  anchor->SetLocalPosition({-20, 10, 0});
  // The position was copied when the anchor was set; Reposition reads the moved anchor again,
  // replacing the stored position as well as moving the banner.
  text->Reposition();
  EXPECT_EQ(text->rectTransform()->anchoredPosition(), engine::Vector2(-20, 10));
  EXPECT_EQ(text->AppearPositions(), std::vector<engine::Vector2>{engine::Vector2(-20, 10)});
}

TEST(HeaderTextTutorialPosition, GivesItsLocalXAndY) {
  TutorialTest t;
  engine::GameObject* marker = t.ctx.Create("Header Position", t.canvas->transform());
  // The depth of 6 is left out of the two-dimensional result.
  marker->transform()->SetLocalPosition({12, 345, 6});
  EXPECT_EQ(marker->AddComponent<HeaderTextTutorialPosition>()->GetPosition(), engine::Vector2(12, 345));
}

}  // namespace
