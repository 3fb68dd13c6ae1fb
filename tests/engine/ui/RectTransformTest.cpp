/*
 * Checks how anchors, pivot, anchored position and size delta turn into rectangles on the screen,
 * and which of these values survive resizing, reparenting, copying and changes of the screen.
 * Expected rectangles are in pixels from the bottom-left corner with y upwards, on an 800 x 600
 * screen unless a test sets another. Most results are read straight after the setters; a frame is
 * run where the canvas scale or the screen has changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SafeArea.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using duz::test::UiTest;

namespace {

// The screen rectangle a RectTransform covers (overlay canvases: world units are pixels).
Rect ScreenRectOf(const RectTransform* rt) { return RectTransformUtility::ScreenRect(rt, nullptr); }

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// One placement in canvas units with the pixels it must cover. The expectation is a function
// because the scale factor multiplies offsets and sizes, while anchors are fractions of the screen
// and stay put.
struct AnchorCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  // Expected screen rectangle on an 800 x 600 screen for a scale factor s.
  Rect (*expected)(float s);
};

// For the top-left case at s = 2, the pivot lies at (10 * 2, 600 - 20 * 2) = (20, 560) and the
// size is 200 x 100, so the rectangle starts at (20, 460). Where the anchors are apart, the size
// delta is added to the span between them: -20 on the full stretch at s = 1 leaves 780 of 800.
const AnchorCase kAnchorCases[] = {
    {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
     [](float s) { return Rect(400 - 50 * s, 300 - 25 * s, 100 * s, 50 * s); }},
    {"top-left point", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50},
     [](float s) { return Rect(10 * s, 600 - 70 * s, 100 * s, 50 * s); }},
    {"bottom-right point, centre pivot", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-60, 40}, {80, 40},
     [](float s) { return Rect(800 - 100 * s, 20 * s, 80 * s, 40 * s); }},
    {"full stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40},
     [](float s) { return Rect(10 * s, 20 * s, 800 - 20 * s, 600 - 40 * s); }},
    {"horizontal stretch, bottom pivot", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 30}, {0, 80},
     [](float s) { return Rect(0, 300 + 30 * s, 800, 80 * s); }},
    {"middle quarter, top-right pivot", {0.25f, 0.25f}, {0.75f, 0.75f}, {1, 1}, {5, 5}, {0, 0},
     [](float s) { return Rect(200 + 5 * s, 150 + 5 * s, 400, 300); }},
    {"vertical stretch, right edge", {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {120, -100},
     [](float s) { return Rect(800 - 120 * s, 50 * s, 120 * s, 600 - 100 * s); }},
};

// The parameter is the canvas scale factor.
class AnchorTable : public ::testing::TestWithParam<float> {};

}  // namespace

TEST_P(AnchorTable, PlacesElementsForEveryScaleFactor) {
  UiTest ui;
  float s = GetParam();
  ui.canvas->GetComponent<CanvasScaler>()->scaleFactor = s;
  ui.Frame();
  // Stops here on failure, since each expectation below is computed from s.
  ASSERT_FLOAT_EQ(ui.canvas->scaleFactor(), s);
  // The canvas keeps covering the screen, so its size in its own units shrinks as the scale grows:
  // at s = 2 it is 400 x 300, centred on its pivot.
  ExpectRect(ui.root->rect(), Rect(-400 / s, -300 / s, 800 / s, 600 / s), "canvas");
  for (const AnchorCase& c : kAnchorCases) {
    RectTransform* rt = UiBuilder::CreateRect(c.name, ui.root);
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    // Set last, so the value read back below does not depend on what the other setters do to the
    // position.
    rt->SetAnchoredPosition(c.anchored);
    ExpectRect(ScreenRectOf(rt), c.expected(s), c.name);
    // The anchored position stays in canvas units and must come back unscaled.
    EXPECT_NEAR(rt->anchoredPosition().x, c.anchored.x, 1e-4f) << c.name;
    EXPECT_NEAR(rt->anchoredPosition().y, c.anchored.y, 1e-4f) << c.name;
  }
}

// 1.6 has no exact float form, so it also brings in rounding, which the tolerances absorb.
INSTANTIATE_TEST_SUITE_P(ScaleFactors, AnchorTable, ::testing::Values(1.0f, 2.0f, 0.5f, 1.6f));

TEST(RectTransform, StretchedChildrenFollowTheParentAndPointAnchoredOnesKeepTheirSize) {
  UiTest ui;
  RectTransform* panel = UiBuilder::CreateRect("panel", ui.root, {200, 100});
  RectTransform* stretch = UiBuilder::CreateRect("stretch", panel);
  stretch->FillParent();
  // With the anchors on the parent's corners, the offsets are distances from those corners: 10
  // inwards on each side.
  stretch->SetOffsetMin({10, 10});
  stretch->SetOffsetMax({-10, -10});
  RectTransform* corner = UiBuilder::CreateRect("corner", panel, {20, 20});
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  corner->SetAnchoredPosition({0, 0});
  RectTransform* grandchild = UiBuilder::CreateRect("grandchild", stretch, {0, 0});
  grandchild->FillParent();

  panel->SetSizeDelta({400, 300});

  // No frame is run after the resize. The panel now covers 200 to 600 by 150 to 450, and the
  // stretched child lies 10 inside it.
  ExpectRect(ScreenRectOf(stretch), Rect(210, 160, 380, 280), "stretch");
  ExpectRect(ScreenRectOf(grandchild), Rect(210, 160, 380, 280), "grandchild");
  ExpectRect(ScreenRectOf(corner), Rect(580, 430, 20, 20), "corner");
  EXPECT_EQ(stretch->offsetMin(), Vector2(10, 10));
  EXPECT_EQ(stretch->offsetMax(), Vector2(-10, -10));

  // Moving the pivot of the parent moves where its anchors are, not the children's anchored values.
  panel->SetPivot({0, 0});
  // The panel's anchored position is kept, so its bottom-left corner now sits at the screen centre
  // (400, 300) and its top-right at (800, 600), taking the corner child along.
  ExpectRect(ScreenRectOf(corner), Rect(780, 580, 20, 20), "corner after pivot");
  EXPECT_EQ(corner->anchoredPosition(), Vector2(0, 0));
}

TEST(RectTransform, EdgeInsetsAndSizesAlongOneAxis) {
  UiTest ui;
  RectTransform* rt = UiBuilder::CreateRect("r", ui.root);
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 40);
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 25, 120);
  // The top edge is 15 below the screen's top, at 585, and the height of 40 puts the bottom at
  // 545.
  ExpectRect(ScreenRectOf(rt), Rect(25, 600 - 55, 120, 40), "inset");
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  // The anchors now span the full 800, so a width of 300 takes a size delta of -500; the call has
  // to work that out from the anchors.
  EXPECT_FLOAT_EQ(rt->rect().width, 300);
}

TEST(RectTransform, LocalPositionAndReparentingKeepTheRightValue) {
  UiTest ui;
  RectTransform* a = UiBuilder::CreateRect("a", ui.root, {200, 200});
  a->SetAnchors({0, 0}, {0, 0});
  a->SetPivot({0, 0});
  a->SetAnchoredPosition({100, 100});
  RectTransform* b = UiBuilder::CreateRect("b", ui.root, {300, 300});
  // Places b over 500 to 800 by 300 to 600, in the top-right corner of the screen.
  b->SetAnchors({1, 1}, {1, 1});
  b->SetPivot({1, 1});
  b->SetAnchoredPosition({0, 0});
  RectTransform* child = UiBuilder::CreateRect("child", a, {10, 10});
  child->SetAnchors({0, 0}, {0, 0});
  child->SetAnchoredPosition({20, 30});

  // Setting the local position moves the anchored position with it.
  child->SetLocalPosition(child->localPosition() + Vector3(5, 0, 0));
  EXPECT_EQ(child->anchoredPosition(), Vector2(25, 30));

  // Without keeping the world position the anchored position is kept in the new parent.
  child->SetParent(b, false);
  EXPECT_EQ(child->anchoredPosition(), Vector2(25, 30));
  // The anchor is now b's bottom-left corner (500, 300). The child's pivot is its centre, hence
  // the 5 taken off on both axes.
  ExpectRect(ScreenRectOf(child), Rect(500 + 25 - 5, 300 + 30 - 5, 10, 10), "kept anchored");

  // Keeping the world position keeps it on screen.
  Rect before = ScreenRectOf(child);
  child->SetParent(a, true);
  ExpectRect(ScreenRectOf(child), before, "kept world");
  // The pivot stays at (525, 330) on the screen; measured from a's bottom-left corner (100, 100)
  // that is (425, 230).
  EXPECT_EQ(child->anchoredPosition(), Vector2(525 - 100, 330 - 100));
}

TEST(RectTransform, ReplacingATransformKeepsWhereTheObjectIs) {
  UiTest ui;
  GameObject* go = ui.ctx.Create("plain", ui.root);
  go->transform()->SetLocalPosition({30, 40, 0});
  // Adding a RectTransform replaces the plain transform, and the local position must carry over as
  // the anchored position.
  auto* rt = go->AddComponent<RectTransform>();
  EXPECT_EQ(rt->anchoredPosition(), Vector2(30, 40));
  // The canvas centre is at (400, 300), so the offset (30, 40) ends up at (430, 340).
  EXPECT_EQ(rt->position(), Vector3(430, 340, 0));
}

TEST(RectTransform, CopiesKeepTheirAnchoredPositionUnderANewParent) {
  UiTest ui;
  RectTransform* holder = UiBuilder::CreateRect("holder", ui.root, {100, 100});
  holder->SetAnchors({0, 0}, {0, 0});
  holder->SetPivot({0, 0});
  RectTransform* original = UiBuilder::CreateRect("item", holder, {40, 40});
  original->SetAnchors({1, 1}, {1, 1});
  original->SetAnchoredPosition({-30, -30});
  RectTransform* target = UiBuilder::CreateRect("target", ui.root, {400, 400});
  // Passing false keeps the anchored values instead of the place on the screen.
  GameObject* copy = Object::Instantiate(original->gameObject(), target, false);
  auto* rt = copy->GetComponent<RectTransform>();
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->anchoredPosition(), Vector2(-30, -30));
  // The target covers 200 to 600 by 100 to 500. The copy's centre is 30 inside its top-right
  // corner, at (570, 470), and half of 40 further gives (550, 450).
  ExpectRect(ScreenRectOf(rt), Rect(600 - 50, 500 - 50, 40, 40), "copy");
}

TEST(RectTransform, ScreenPointsMapIntoRotatedAndScaledRectangles) {
  UiTest ui;
  RectTransform* rt = UiBuilder::CreateRect("r", ui.root, {100, 50});
  rt->SetLocalEulerAngles({0, 0, 90});
  rt->SetLocalScale({2, 2, 1});
  Vector2 local;
  // The point is 60 above the centre. Undoing the quarter turn makes that 60 along local x, and
  // undoing the scale of 2 leaves 30.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {400, 300 + 60}, nullptr, local));
  EXPECT_NEAR(local.x, 30, 1e-3f);
  EXPECT_NEAR(local.y, 0, 1e-3f);
  // 95 pixels become 47.5 units: inside the half width of 50 when going up the screen, but outside
  // the half height of 25 when going sideways, because of the rotation.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {400, 300 + 95}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {400 + 95, 300}, nullptr));
}

TEST(SafeArea, AnchorsTheMarkedRectangleToTheSafeAreaAndFollowsChanges) {
  UiTest ui;
  Screen::SetSafeArea(Rect(0, 40, 800, 520));
  RectTransform* rt = UiBuilder::CreateRect("safe", ui.root);
  rt->gameObject()->AddComponent<SafeArea>();
  // Checked without a frame: adding the component already places the rectangle.
  ExpectRect(ScreenRectOf(rt), Rect(0, 40, 800, 520), "safe");
  Screen::SetSize(1000, 600);
  Screen::SetSafeArea(Rect(50, 0, 900, 600));
  // Later changes of the screen are checked after a frame.
  ui.Frame();
  ExpectRect(ScreenRectOf(rt), Rect(50, 0, 900, 600), "after rotation");
}
