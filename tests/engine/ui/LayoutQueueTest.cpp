/*
 * Checks that laying out only what a change reaches gives the same result as laying out
 * everything. A Panel is built with many kinds of nested layout, a frame settles it, one change is
 * made and another frame runs; a snapshot of the placements is then compared with one taken after
 * RebuildWhole. The first snapshot must be taken before that rebuild, which would otherwise hide
 * what the frame missed. A second test shows the other side, that a change which leaves a size
 * alone does not touch the neighbours.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using duz::test::UiTest;

namespace {

// A panel sized to its content: a wrapping title, rows of an icon, two labels and a nested
// column of two small texts, a row that places children it does not size, a holder with a
// label sized by its own fitter, a grid whose rows follow its width, plain rectangles in a row
// that sizes them and in one that only places them, and a row filling a holder that has no
// layout controller.
struct Panel {
  RectTransform* panel = nullptr;
  VerticalLayoutGroup* column = nullptr;
  Text* title = nullptr;
  std::vector<RectTransform*> rows;
  std::vector<Text*> labels;
  std::vector<LayoutElement*> icons;
  std::vector<Text*> badges;
  HorizontalLayoutGroup* loose = nullptr;
  RectTransform* looseChild = nullptr;
  RectTransform* tag = nullptr;
  Text* tagText = nullptr;
  RectTransform* grid = nullptr;
  RectTransform* spacer = nullptr;
  RectTransform* looseSpacer = nullptr;
  LayoutElement* framed = nullptr;
  RectTransform* inner = nullptr;

  explicit Panel(RectTransform* parent) {
    panel = UiBuilder::CreateRect("panel", parent, {300, 10});
    // With the pivot at the top the panel grows downwards as its content does.
    panel->SetPivot({0.5f, 1});
    column = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding(RectOffset(6, 6, 8, 8));
    column->SetSpacing(3);
    column->SetChildForceExpandHeight(false);
    panel->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    title = UiBuilder::CreateText("title", panel, "A title", 20);
    for (int i = 0; i < 4; ++i) {
      RectTransform* row = UiBuilder::CreateRect("row" + std::to_string(i), panel, {100, 10});
      auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
      h->SetSpacing(4);
      // Spare width stays unused, so a child's place follows from the sizes before it and a wider
      // label shifts the ones to its right.
      h->SetChildForceExpandWidth(false);
      RectTransform* icon = UiBuilder::CreateRect("icon", row, {10, 10});
      icon->gameObject()->AddComponent<Image>();
      auto* e = icon->gameObject()->AddComponent<LayoutElement>();
      e->SetPreferredWidth(20);
      e->SetPreferredHeight(20);
      icons.push_back(e);
      labels.push_back(UiBuilder::CreateText("label", row, "Row " + std::to_string(i), 14));
      UiBuilder::CreateText("value", row, std::to_string(i * 100), 14);
      RectTransform* badge = UiBuilder::CreateRect("badge", row, {10, 10});
      badge->gameObject()->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
      badges.push_back(UiBuilder::CreateText("top", badge, "x", 8));
      UiBuilder::CreateText("bottom", badge, "yy", 8);
      rows.push_back(row);
    }
    // Built in full before it is turned off, so that the cases can change and activate a row that
    // had no part in the first layout.
    rows[3]->gameObject()->SetActive(false);
    // A bare rectangle with nothing to state a preferred size. The row sets its size and anchors,
    // so changes to those are undone by the next layout, while its pivot still counts.
    spacer = UiBuilder::CreateRect("spacer", rows[0], {12, 12});

    RectTransform* looseRow = UiBuilder::CreateRect("loose", panel, {100, 30});
    loose = looseRow->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // This row places its children by the sizes they already have, so resizing one of them moves
    // the ones after it.
    loose->SetChildControlWidth(false);
    loose->SetChildControlHeight(false);
    looseRow->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(30);
    looseSpacer = UiBuilder::CreateRect("looseSpacer", looseRow, {15, 10});
    looseChild = UiBuilder::CreateRect("looseChild", looseRow, {40, 12});
    looseChild->gameObject()->AddComponent<Image>();
    UiBuilder::CreateRect("looseOther", looseRow, {25, 20})->gameObject()->AddComponent<Image>();

    RectTransform* holder = UiBuilder::CreateRect("holder", panel, {100, 24});
    holder->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(24);
    tag = UiBuilder::CreateRect("tag", holder, {10, 10});
    // The holder has no layout group, so nothing above sets the tag's size. Fixed anchors leave
    // that to the tag's own fitter, which makes the tag a layout root of its own.
    tag->SetAnchors({0, 0.5f}, {0, 0.5f});
    tagText = tag->gameObject()->AddComponent<Text>();
    tagText->SetText("tag");
    auto* fitter = tag->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

    grid = UiBuilder::CreateRect("grid", panel, {100, 10});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    // The number of columns follows from the width: at 288, six cells of 40 with gaps of 5 fit
    // (265), so nine cells take two rows; at 158 three fit (130) and there are three rows.
    g->SetCellSize({40, 20});
    g->SetSpacing({5, 5});
    for (int i = 0; i < 9; ++i) UiBuilder::CreateRect("cell", grid, {10, 10})->gameObject()->AddComponent<Image>();

    RectTransform* frame = UiBuilder::CreateRect("frame", panel, {100, 28});
    framed = frame->gameObject()->AddComponent<LayoutElement>();
    framed->SetPreferredHeight(28);
    inner = UiBuilder::CreateRect("inner", frame, {10, 10});
    // Stretched over the frame, this row takes its size from it although the frame has no layout
    // group; a new height for the frame must reach the texts in here.
    inner->FillParent();
    inner->gameObject()->AddComponent<HorizontalLayoutGroup>()->SetPadding(RectOffset(2, 2, 2, 2));
    UiBuilder::CreateText("left", inner, "left", 12);
    UiBuilder::CreateText("right", inner, "right", 12);
  }

  // What a rebuild of every layout root of the panel gives.
  void RebuildWhole() const {
    // Rebuilding the panel does not reach the tag or the inner row, since the chain of layout
    // controllers breaks at their parents. The panel goes first because it sets the size of the
    // frame that the inner row fills.
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    LayoutRebuilder::ForceRebuildLayoutImmediate(tag);
    LayoutRebuilder::ForceRebuildLayoutImmediate(inner);
  }
};

struct Placement {
  std::string path;
  Vector2 anchorMin, anchorMax, sizeDelta, anchored;
};

void Collect(const RectTransform* rt, const std::string& path, std::vector<Placement>& out) {
  // A parent comes before its children, and siblings keep their order. Active state is not looked
  // at, so an inactive row is recorded too. Paths repeat, as with the cells, so two snapshots are
  // compared by index.
  out.push_back({path, rt->anchorMin(), rt->anchorMax(), rt->sizeDelta(), rt->anchoredPosition()});
  for (int i = 0; i < rt->childCount(); ++i) {
    auto* child = dynamic_cast<const RectTransform*>(rt->GetChild(i));
    if (child) Collect(child, path + "/" + child->name(), out);
  }
}

std::vector<Placement> Snapshot(const Panel& p) {
  std::vector<Placement> out;
  Collect(p.panel, "panel", out);
  return out;
}

// Gives a plain answer where a difference may be the wanted result; ExpectSame reports it as a
// failure.
bool Same(const std::vector<Placement>& a, const std::vector<Placement>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].path != b[i].path || a[i].anchorMin != b[i].anchorMin || a[i].anchorMax != b[i].anchorMax ||
        a[i].sizeDelta != b[i].sizeDelta || a[i].anchored != b[i].anchored) {
      return false;
    }
  }
  return true;
}

void ExpectSame(const std::vector<Placement>& got, const std::vector<Placement>& want, const std::string& what) {
  // Fails before the loop, since want is read with got's index. An assertion in a helper leaves
  // the helper only, so the calling test goes on.
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    const Placement& g = got[i];
    const Placement& w = want[i];
    ASSERT_EQ(g.path, w.path) << what;
    EXPECT_EQ(g.anchorMin, w.anchorMin) << what << ": " << g.path;
    EXPECT_EQ(g.anchorMax, w.anchorMax) << what << ": " << g.path;
    EXPECT_EQ(g.sizeDelta, w.sizeDelta) << what << ": " << g.path << " size " << g.sizeDelta.x << "x" << g.sizeDelta.y
                                        << ", whole rebuild " << w.sizeDelta.x << "x" << w.sizeDelta.y;
    EXPECT_EQ(g.anchored, w.anchored) << what << ": " << g.path << " at " << g.anchored.x << "," << g.anchored.y
                                      << ", whole rebuild " << w.anchored.x << "," << w.anchored.y;
  }
}

}  // namespace

// After each change the next frame lays out again only what the change reaches; a rebuild of
// the whole panel afterwards must move nothing.
TEST(LayoutQueue, AChangeLaysOutWhatAWholeRebuildWould) {
  struct Case {
    const char* name;
    std::function<void(Panel&)> change;
    // Whether the change should move something. Without this check a case whose change had no
    // effect would agree with the rebuild and prove nothing.
    bool moves = true;
  };
  // Row 7 is as long as the Row 1 it replaces, so that case moves nothing.
  const std::vector<Case> cases = {
      {"a label grows", [](Panel& p) { p.labels[1]->SetText("A much longer label"); }},
      {"a label grows and its row is rebuilt at once",
       [](Panel& p) {
         p.labels[1]->SetText("A much longer label");
         // The row is done early, but what its new size means for the rest of the panel must still
         // be worked out in the next frame.
         LayoutRebuilder::ForceRebuildLayoutImmediate(p.rows[1]);
       }},
      {"a label grows and is rebuilt alone at once",
       [](Panel& p) {
         p.labels[1]->SetText("A much longer label");
         // Rebuilding the label alone does not lay out its row, so the neighbours must still be
         // moved by the frame.
         LayoutRebuilder::ForceRebuildLayoutImmediate(p.labels[1]->rectTransform());
       }},
      {"a label keeps its width", [](Panel& p) { p.labels[1]->SetText("Row 7"); }, false},
      {"the title wraps", [](Panel& p) { p.title->SetText("A title long enough to wrap onto a second line here"); }},
      {"a title and a label at once",
       [](Panel& p) {
         p.title->SetText("A title long enough to wrap onto a second line here");
         p.labels[0]->SetText("wider label");
       }},
      {"an icon's preferred width", [](Panel& p) { p.icons[2]->SetPreferredWidth(33); }},
      {"an icon's preferred height", [](Panel& p) { p.icons[0]->SetPreferredHeight(41); }},
      {"an icon's flexible width", [](Panel& p) { p.icons[0]->SetFlexibleWidth(1); }},
      {"an icon ignores layout", [](Panel& p) { p.icons[1]->SetIgnoreLayout(true); }},
      {"a nested text's size", [](Panel& p) { p.badges[2]->SetFontSize(19); }},
      {"a row deactivated", [](Panel& p) { p.rows[1]->gameObject()->SetActive(false); }},
      {"a row activated", [](Panel& p) { p.rows[3]->gameObject()->SetActive(true); }},
      {"a label changed while its row is inactive, then the row activated",
       [](Panel& p) {
         p.labels[3]->SetText("changed while hidden");
         p.rows[3]->gameObject()->SetActive(true);
       }},
      {"a label deactivated", [](Panel& p) { p.labels[2]->gameObject()->SetActive(false); }},
      {"a row moved first", [](Panel& p) { p.rows[2]->SetSiblingIndex(0); }},
      {"a label moved to another row", [](Panel& p) { p.labels[0]->transform()->SetParent(p.rows[2], false); }},
      {"a row's spacing", [](Panel& p) { p.rows[0]->GetComponent<HorizontalLayoutGroup>()->SetSpacing(11); }},
      {"the panel's padding", [](Panel& p) { p.column->SetPadding(RectOffset(20, 2, 1, 9)); }},
      {"the panel's width", [](Panel& p) { p.panel->SetSizeDelta({170, p.panel->sizeDelta().y}); }},
      {"rows given control of their width",
       [](Panel& p) { p.rows[1]->GetComponent<HorizontalLayoutGroup>()->SetChildForceExpandWidth(true); }},
      {"a placed child resized", [](Panel& p) { p.looseChild->SetSizeDelta({60, 16}); }},
      {"a placed row now sizes its children", [](Panel& p) { p.loose->SetChildControlWidth(true); }},
      {"a plain rectangle resized in a row that sizes it", [](Panel& p) { p.spacer->SetSizeDelta({37, 9}); }, false},
      {"a plain rectangle's anchors in a row that sizes it",
       [](Panel& p) { p.spacer->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}); }, false},
      {"a plain rectangle's pivot in a row", [](Panel& p) { p.spacer->SetPivot({0, 0}); }},
      {"a plain rectangle resized in a row that places it", [](Panel& p) { p.looseSpacer->SetSizeDelta({30, 8}); }},
      {"the panel's width, rebuilt at once",
       [](Panel& p) {
         p.panel->SetSizeDelta({190, p.panel->sizeDelta().y});
         // This reaches neither the tag nor the inner row, whose texts follow the new width in the
         // next frame.
         LayoutRebuilder::ForceRebuildLayoutImmediate(p.panel);
       }},
      {"a holder's height, its filling row's children follow", [](Panel& p) { p.framed->SetPreferredHeight(40); }},
      {"a fitted tag's text", [](Panel& p) { p.tagText->SetText("a longer tag"); }},
      {"a grid cell deactivated", [](Panel& p) { p.grid->GetChild(0)->gameObject()->SetActive(false); }},
      {"a grid cell added",
       [](Panel& p) { UiBuilder::CreateRect("cell", p.grid, {10, 10})->gameObject()->AddComponent<Image>(); }},
      {"many things at once",
       [](Panel& p) {
         p.labels[2]->SetText("several");
         p.rows[0]->gameObject()->SetActive(false);
         p.rows[3]->gameObject()->SetActive(true);
         // Among title, rows 0 to 3, loose and holder, index 5 puts row 1 right after the loose
         // row.
         p.rows[1]->SetSiblingIndex(5);
         p.icons[3]->SetPreferredHeight(28);
         p.panel->SetSizeDelta({240, p.panel->sizeDelta().y});
       }},
  };
  for (const Case& c : cases) {
    UiTest ui;
    Panel p(ui.root);
    ui.Frame();
    std::vector<Placement> before = Snapshot(p);
    // The first frame must already agree with a whole rebuild, or a later difference could not be
    // put down to the change.
    p.RebuildWhole();
    ExpectSame(Snapshot(p), before, std::string(c.name) + " (the first layout)");

    c.change(p);
    ui.Frame();
    std::vector<Placement> after = Snapshot(p);
    EXPECT_EQ(!Same(after, before), c.moves) << c.name << ": the change moved something, or nothing";
    p.RebuildWhole();
    ExpectSame(after, Snapshot(p), c.name);
  }
}

// A label whose size stays the same lays out nothing else: its row keeps what it was given even
// where it was moved by hand, which a rebuild of the whole row would have undone.
TEST(LayoutQueue, ALabelOfTheSameSizeLeavesItsRowAlone) {
  UiTest ui;
  Panel p(ui.root);
  ui.Frame();
  RectTransform* value = p.rows[0]->GetChild(2)->GetComponent<RectTransform>();
  Vector2 placed = value->anchoredPosition();
  value->SetAnchoredPosition(placed + Vector2(0, 5));
  // As long as the old Row 0, so the label's size stays and the row is not laid out. A layout
  // would have put the value back at its first position.
  p.labels[0]->SetText("Row 9");
  ui.Frame();
  EXPECT_EQ(value->anchoredPosition(), placed + Vector2(0, 5));

  // A wider label moves the value along the row.
  p.labels[0]->SetText("A longer label than before");
  ui.Frame();
  // The row was laid out this time, and the value starts after the longer label.
  EXPECT_GT(value->anchoredPosition().x, placed.x);
}
