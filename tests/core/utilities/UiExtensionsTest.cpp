/*
 * Checks rectangle and scroll helpers against numbers worked out by hand. The base fixture fixes
 * the screen at 800 by 600 and hands out parentless rectangles, so position and scale mean the
 * same locally and in the world. The scroll fixture derives from it and builds a view whose layout
 * must run for one frame before its lengths can be measured. The scrolling table reuses that one
 * view, so each row starts where the previous one left it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/utilities/RectTransformExtensions.h"
#include "core/utilities/ScrollRectExtensions.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using RuzaduVaved::RectTransformExtensions;
using RuzaduVaved::ScrollRectExtensions;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class UiExtensionsTest : public ::testing::Test {
 protected:
  UiExtensionsTest() { engine::Screen::SetSize(800, 600); }

  // A loose rectangle (no parent) of `size` at a world position.
  RectTransform* Rect(Vector3 position, Vector2 size, Vector3 scale = Vector3::one()) {
    auto* rt = ctx.Create("rect")->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetPosition(position);
    rt->SetLocalScale(scale);
    return rt;
  }

  duz::test::GameTestContext ctx;
};

TEST_F(UiExtensionsTest, WorldRectIsScaledAndCentredOnThePosition) {
  // The scaled size is 200 by 50, so the lower corner is 10 - 100 = -90 and 20 - 25 = -5.
  // SimpleRect takes the position itself as the corner and ignores the scale.
  RectTransform* rt = Rect({10, 20, 5}, {100, 50}, {2, 1, 1});
  EXPECT_EQ(RectTransformExtensions::WorldRect(rt), engine::Rect(-90, -5, 200, 50));
  EXPECT_EQ(RectTransformExtensions::SimpleRect(rt), engine::Rect(10, 20, 100, 50));
  // A negative scale gives a negative width: the rectangle starts at x = 1 and runs back to -1.
  EXPECT_EQ(RectTransformExtensions::WorldRect(Rect({0, 0, 0}, {2, 2}, {-1, 1, 1})), engine::Rect(1, -1, -2, 2));
}

TEST_F(UiExtensionsTest, OverlapIsStrictAndInverseRectanglesCountOnlyWhenAllowed) {
  // Spans -1 to 1 on both axes. The neighbour at x = 1.9 begins at 0.9 and overlaps; the one at x
  // = 2 begins at 1 and only touches.
  RectTransform* a = Rect({0, 0, 0}, {2, 2});
  const struct {
    Vector3 position;
    Vector3 scale;
    bool overlaps, overlapsAllowingInverse;
  } cases[] = {
      {{2, 0, 0}, {1, 1, 1}, false, false},      // shares an edge only
      {{1.9f, 0, 0}, {1, 1, 1}, true, true},     //
      {{0, 3, 0}, {1, 1, 1}, false, false},      //
      {{1.5f, 0, 0}, {-1, 1, 1}, false, true},   // mirrored: spans x 0.5 to 2.5 backwards
      {{0, 0, 0}, {0.5f, 0.5f, 1}, true, true},  // inside
  };
  for (const auto& c : cases) {
    RectTransform* b = Rect(c.position, {2, 2}, c.scale);
    EXPECT_EQ(RectTransformExtensions::Overlaps(a, b), c.overlaps) << c.position.x << "," << c.position.y;
    EXPECT_EQ(RectTransformExtensions::Overlaps(a, b, true), c.overlapsAllowingInverse) << c.position.x;
  }
}

TEST_F(UiExtensionsTest, ACornerWithinTheRadiusIsInsideTheCircle) {
  // The radius is 50. At (60, 10) the nearest corner is (50, 0), exactly on the rim, which counts.
  // At (60, 0) the nearest corners are (50, -10) and (50, 10), about 51 away, so the answer is no
  // although the edge between them touches the circle.
  RectTransform* circle = Rect({0, 0, 0}, {100, 100});
  const struct {
    Vector3 position;
    bool inside;
  } cases[] = {{{60, 10, 0}, true}, {{60.1f, 10, 0}, false}, {{60, 0, 0}, false}, {{0, 0, 0}, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(RectTransformExtensions::IsInsideCircle(circle, Rect(c.position, {20, 20})), c.inside) << c.position.x;
  }
}

TEST_F(UiExtensionsTest, BoundsInAnotherTransformsSpace) {
  RectTransform* source = Rect({10, 20, 0}, {100, 50});
  engine::Transform* target = ctx.Create("target")->transform();
  target->SetPosition({10, 0, 0});
  target->SetEulerAngles({0, 0, 90});
  // Relative to the target the centre is (0, 20), and undoing the 90 degree turn makes that (20,
  // 0). The same turn swaps width and height.
  engine::Bounds box = RectTransformExtensions::TransformBoundsTo(source, target);
  ExpectNear(box.center, {20, 0, 0});
  ExpectNear(box.size(), {50, 100, 0});
  EXPECT_EQ(RectTransformExtensions::TransformBoundsTo(source, nullptr), engine::Bounds({10, 20, 0}, {100, 50, 0}));
  EXPECT_EQ(RectTransformExtensions::TransformBoundsTo(nullptr, target), engine::Bounds());
}

TEST_F(UiExtensionsTest, CornersOnTheScreenCount) {
  // Without a camera world points are screen points.
  const struct {
    Vector3 position;
    int corners;
  } cases[] = {{{400, 300, 0}, 4}, {{800, 300, 0}, 2}, {{800, 600, 0}, 1}, {{900, 300, 0}, 0}, {{50, 50, 0}, 4}};
  // At (800, 300) the rectangle spans x 750 to 850, leaving two corners on the screen. At (50, 50)
  // it starts at 0, and that border counts as visible.
  for (const auto& c : cases) {
    RectTransform* rt = Rect(c.position, {100, 100});
    EXPECT_EQ(RectTransformExtensions::CountCornersVisibleFrom(rt, nullptr), c.corners) << c.position.x;
    EXPECT_EQ(RectTransformExtensions::IsFullyVisibleFrom(rt, nullptr), c.corners == 4);
    EXPECT_EQ(RectTransformExtensions::IsVisibleFrom(rt, nullptr), c.corners > 0);
  }
  // A camera whose view is 800 by 600 world units across.
  auto* camera = ctx.Create("camera")->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  // This is half the height, so the view is 600 high and, at the screen's proportions, 800 wide.
  // Its right border at x = 400 cuts the second rectangle in half.
  camera->SetOrthographicSize(300);
  EXPECT_EQ(RectTransformExtensions::CountCornersVisibleFrom(Rect({0, 0, 10}, {100, 100}), camera), 4);
  EXPECT_EQ(RectTransformExtensions::CountCornersVisibleFrom(Rect({400, 0, 10}, {100, 100}), camera), 2);
}

// A 200 x 200 scroll view whose content is ten rows of 50: 300 of it hidden vertically, none
// horizontally.
class ScrollExtensionsTest : public UiExtensionsTest {
 protected:
  ScrollExtensionsTest() {
    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("Canvas");
    scroll = engine::UiBuilder::CreateScrollView("scroll", canvas->transform(), {200, 200});
    for (int i = 0; i < 10; ++i) {
      RectTransform* row = engine::UiBuilder::CreateRect("row " + std::to_string(i), scroll->content(), {200, 50});
      row->gameObject()->AddComponent<engine::Graphic>();
      row->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(50);
      rows.push_back(row);
    }
    ctx.Frame();
  }

  engine::ScrollRect* scroll = nullptr;
  std::vector<RectTransform*> rows;
};

TEST_F(ScrollExtensionsTest, DistancesAreSharesOfTheHiddenLength) {
  // Stops the test if the layout differs, since the shares below divide by 500 - 200 = 300: a
  // distance of 150 is half of that.
  ASSERT_FLOAT_EQ(scroll->content()->rect().height, 500);
  EXPECT_FLOAT_EQ(ScrollRectExtensions::NormalizeScrollDistance(scroll, 1, 150), 0.5f);
  EXPECT_FLOAT_EQ(ScrollRectExtensions::NormalizeScrollDistance(scroll, 1, -300), -1.0f);
  // Nothing hidden across or in depth: no share to move by, rather than a division by zero.
  EXPECT_EQ(ScrollRectExtensions::NormalizeScrollDistance(scroll, 0, 50), 0.0f);
  EXPECT_EQ(ScrollRectExtensions::NormalizeScrollDistance(scroll, 2, 50), 0.0f);
  for (int axis : {-1, 3}) {
    try {
      ScrollRectExtensions::NormalizeScrollDistance(scroll, axis, 1);
      ADD_FAILURE() << "axis " << axis << " accepted";
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "Invalid Vector3 index!");
    }
  }
}

TEST_F(ScrollExtensionsTest, ScrollingToCentrePutsTheRowInTheMiddleOrStopsAtAnEnd) {
  // The centre of row n lies 50n + 25 below the top, and scrolling down by that less 100, half the
  // view, centres it. Row 5 needs 275 - 100 = 175 of 300, and position 1 is the top, hence 1 - 175
  // / 300. Rows 0 and 9 would need -75 and 375, so they stop at the ends. Row 3 has to stay last
  // for the check after the loop.
  const struct {
    int row;
    float position;
  } cases[] = {{5, 1.0f - 175.0f / 300.0f}, {0, 1.0f}, {9, 0.0f}, {3, 1.0f - 75.0f / 300.0f}};
  for (const auto& c : cases) {
    // Read first, because centring a row must hand the horizontal share back unchanged.
    float across = scroll->horizontalNormalizedPosition();
    Vector2 wanted = ScrollRectExtensions::GetScrollToCenter(scroll, rows[static_cast<std::size_t>(c.row)]);
    EXPECT_NEAR(wanted.y, c.position, 1e-5f) << "row " << c.row;
    EXPECT_EQ(wanted.x, across);
    ScrollRectExtensions::ScrollToCenter(scroll, rows[static_cast<std::size_t>(c.row)]);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.position, 1e-5f) << "row " << c.row;
  }
  // Row 3 is centred now: its centre is the view's.
  RectTransform* view = scroll->viewRect();
  EXPECT_NEAR(RectTransformExtensions::TransformBoundsTo(rows[3], view).center.y, view->rect().center().y, 1e-3f);
}

}  // namespace
