/*
 * Builds small trees of rectangles under a test canvas, lets the layout groups and size fitters
 * arrange them, and compares the result with sizes worked out by hand. Changes are made through
 * setters and then applied by a frame, a forced rebuild or a forced canvas update; expectations
 * come after that step. Child rectangles are measured from the parent's top-left corner, so they
 * do not depend on where the parent sits on the screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using duz::test::UiTest;

namespace {

// A child's rectangle relative to its parent's top-left corner: x, y downwards, width, height.
Rect FromTopLeft(const RectTransform* child) {
  // The child must have a parent RectTransform, as the pointer is used unchecked.
  const RectTransform* parent = child->parentRectTransform();
  Rect pr = parent->rect();
  Vector3 corners[4];
  child->GetWorldCorners(corners);
  // Going through the parent's local space takes out the canvas position and scale. Corner 1 is
  // the top-left one.
  Vector3 topLeft = parent->InverseTransformPoint(corners[1]);
  Rect r = child->rect();
  // Local coordinates start at the parent's pivot and grow upwards, so x is taken from the left
  // edge and y is flipped against the top edge. In a parent 200 wide with a centred pivot, xMin is
  // -100, and a child whose left edge is at -95 gets x = 5.
  return Rect(topLeft.x - pr.xMin(), pr.yMax() - topLeft.y, r.width, r.height);
}

// Callers pass -1 for a size the element should leave to others: the list items below have -1 for
// their widths and still get 190 from the group.
LayoutElement* Element(RectTransform* rt, float minW, float prefW, float flexW, float minH, float prefH, float flexH) {
  auto* e = rt->gameObject()->AddComponent<LayoutElement>();
  e->SetMinWidth(minW);
  e->SetPreferredWidth(prefW);
  e->SetFlexibleWidth(flexW);
  e->SetMinHeight(minH);
  e->SetPreferredHeight(prefH);
  e->SetFlexibleHeight(flexH);
  return e;
}

// Failures are reported at these lines, so the label is what tells which rectangle was wrong.
void ExpectRect(const Rect& a, const Rect& e, const char* what) {
  EXPECT_NEAR(a.x, e.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, e.y, 1e-3f) << what;
  EXPECT_NEAR(a.width, e.width, 1e-3f) << what;
  EXPECT_NEAR(a.height, e.height, 1e-3f) << what;
}

}  // namespace

TEST(Layout, VerticalGroupWithAFitterStacksChildrenAndGrowsToThem) {
  UiTest ui;
  RectTransform* list = UiBuilder::CreateRect("list", ui.root, {200, 10});
  // A pivot on the top edge holds that edge in place when the fitter changes the height, so the
  // list grows downwards.
  list->SetPivot({0.5f, 1});
  auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->SetPadding(RectOffset(5, 5, 10, 10));
  group->SetSpacing(10);
  group->SetChildForceExpandHeight(false);
  list->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  std::vector<RectTransform*> items;
  for (float h : {30.0f, 40.0f, 50.0f}) {
    RectTransform* item = UiBuilder::CreateRect("item", list);
    Element(item, -1, -1, -1, -1, h, -1);
    items.push_back(item);
  }
  ui.Frame();
  // Padding 10 + 10, children 30 + 40 + 50 and two gaps of 10 make 160. The width stays 200, less
  // 5 of padding on both sides, which gives the children 190.
  EXPECT_FLOAT_EQ(list->rect().height, 160);
  ExpectRect(FromTopLeft(items[0]), Rect(5, 10, 190, 30), "first");
  ExpectRect(FromTopLeft(items[1]), Rect(5, 50, 190, 40), "second");
  ExpectRect(FromTopLeft(items[2]), Rect(5, 100, 190, 50), "third");

  // A child switched off leaves a gap that closes at the next update.
  items[1]->gameObject()->SetActive(false);
  ui.Frame();
  // The hidden child takes its 40 and one gap of 10 with it: 160 - 50 = 110.
  EXPECT_FLOAT_EQ(list->rect().height, 110);
  ExpectRect(FromTopLeft(items[2]), Rect(5, 50, 190, 50), "third after hide");

  // Ignoring layout takes a child out of the group.
  items[1]->gameObject()->SetActive(true);
  items[0]->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  ui.Frame();
  // The first item is still active but no longer counts: 10 + 40 + 10 + 50 + 10 = 120, and the
  // second item moves up to the top padding.
  EXPECT_FLOAT_EQ(list->rect().height, 120);
  ExpectRect(FromTopLeft(items[1]), Rect(5, 10, 190, 40), "second leads");
}

TEST(Layout, HorizontalGroupSharesSpaceByMinimumPreferredAndFlexibleSizes) {
  UiTest ui;
  RectTransform* row = UiBuilder::CreateRect("row", ui.root, {400, 50});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  RectTransform* a = UiBuilder::CreateRect("a", row);
  RectTransform* b = UiBuilder::CreateRect("b", row);
  Element(a, 20, 50, 1, -1, -1, -1);
  Element(b, 20, 100, 3, -1, -1, -1);
  ui.Frame();
  // 250 to spare, shared 1:3.
  ExpectRect(FromTopLeft(a), Rect(0, 0, 112.5f, 50), "a flexible");
  // Preferred widths 50 and 100 are met first. The spare 250 adds 62.5 to a and 187.5 to b, so b
  // starts at 112.5 and is 287.5 wide.
  ExpectRect(FromTopLeft(b), Rect(112.5f, 0, 287.5f, 50), "b flexible");
  // The group reports the sums of its children as its own sizes, so that an outer group or fitter
  // can use them: 50 + 100 and 1 + 3.
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(row), 150);
  EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(row), 4);

  // Less room than preferred: each gets its minimum plus the same share of what is left.
  row->SetSizeDelta({100, 50});
  ui.Frame();
  // The fraction of the way from the minimum total 40 to the preferred total 150 that 100 units
  // reach, about 0.545. It gives widths of about 36.4 and 63.6, which fill the row exactly.
  float t = (100.0f - 40.0f) / (150.0f - 40.0f);
  EXPECT_NEAR(FromTopLeft(a).width, 20 + 30 * t, 1e-3f);
  EXPECT_NEAR(FromTopLeft(b).width, 20 + 80 * t, 1e-3f);

  // Without size control the children keep their size and are aligned in the row.
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildAlignment(TextAnchor::MiddleRight);
  group->SetSpacing(10);
  a->SetSizeDelta({30, 20});
  b->SetSizeDelta({40, 10});
  // Widened again so that there is spare room for the alignment to show.
  row->SetSizeDelta({400, 50});
  ui.Frame();
  // The content is 30 + 10 + 40 = 80 wide and ends at the right edge, so it starts at 320. Each
  // child is centred on its own height: (50 - 20) / 2 = 15 and (50 - 10) / 2 = 20.
  ExpectRect(FromTopLeft(a), Rect(400 - 80, 15, 30, 20), "a aligned");
  ExpectRect(FromTopLeft(b), Rect(400 - 40, 20, 40, 10), "b aligned");
}

TEST(Layout, GridGroupWithAFitterFillsRowsFromTheChosenCorner) {
  UiTest ui;
  RectTransform* grid = UiBuilder::CreateRect("grid", ui.root, {10, 10});
  auto* group = grid->gameObject()->AddComponent<GridLayoutGroup>();
  group->SetCellSize({50, 50});
  group->SetSpacing({10, 10});
  group->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  group->SetConstraintCount(3);
  auto* fitter = grid->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  std::vector<RectTransform*> cells;
  // The 5 x 5 size is replaced by the group's cell size.
  for (int i = 0; i < 7; ++i) cells.push_back(UiBuilder::CreateRect("cell", grid, {5, 5}));
  ui.Frame();
  // Three columns need 3 * 50 + 2 * 10 = 170. Seven cells fill three rows, the last with one cell,
  // so the height is 170 too.
  EXPECT_FLOAT_EQ(grid->rect().width, 170);
  EXPECT_FLOAT_EQ(grid->rect().height, 170);
  ExpectRect(FromTopLeft(cells[0]), Rect(0, 0, 50, 50), "cell 0");
  ExpectRect(FromTopLeft(cells[3]), Rect(0, 60, 50, 50), "cell 3");
  ExpectRect(FromTopLeft(cells[6]), Rect(0, 120, 50, 50), "cell 6");

  group->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
  ui.Frame();
  // Cells now run leftwards and rows upwards, so the lone cell of the third row lands at the top
  // right.
  ExpectRect(FromTopLeft(cells[0]), Rect(120, 120, 50, 50), "cell 0 from lower right");
  ExpectRect(FromTopLeft(cells[6]), Rect(120, 0, 50, 50), "cell 6 from lower right");

  group->SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
  group->SetStartAxis(GridLayoutGroup::Axis::Vertical);
  group->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
  group->SetConstraintCount(2);
  ui.Frame();
  // With two rows, seven cells need four columns, the last one half full.
  EXPECT_FLOAT_EQ(grid->rect().width, 4 * 50 + 3 * 10);
  EXPECT_FLOAT_EQ(grid->rect().height, 110);
  ExpectRect(FromTopLeft(cells[1]), Rect(0, 60, 50, 50), "cell 1 down first");
  ExpectRect(FromTopLeft(cells[2]), Rect(60, 0, 50, 50), "cell 2 next column");
}

TEST(Layout, TextSizesItsGroupAndImmediateRebuildAppliesNow) {
  UiTest ui;
  RectTransform* box = UiBuilder::CreateRect("box", ui.root, {300, 10});
  auto* group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->SetChildForceExpandHeight(false);
  group->SetPadding(RectOffset(0, 0, 4, 4));
  box->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Text* text = UiBuilder::CreateText("label", box, "one line", 20);
  ui.Frame();
  // One line at size 20 is 24 high, plus 4 + 4 of padding.
  EXPECT_FLOAT_EQ(box->rect().height, 24 + 8);

  // 40 characters of 10 units wrap into two lines of the 300 wide box.
  text->SetText("aaaaaaaaa aaaaaaaaa aaaaaaaaa aaaaaaaaa");
  // Still the old height: setting the text alone does not resize the box.
  EXPECT_FLOAT_EQ(box->rect().height, 32);
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  EXPECT_FLOAT_EQ(box->rect().height, 48 + 8);

  text->SetText("short");
  // Applies the pending layout without a frame, bringing the box back to one line.
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(box->rect().height, 32);
}
