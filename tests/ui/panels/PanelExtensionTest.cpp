/*
 * Checks the panel extensions by reading the value each one animates after a counted number of
 * 1/64 s steps. The fade, rect size and scale kinds share one table, and the same tests run over
 * every row with a fresh Rig, calling the extension directly instead of through its panel. The
 * scale easing and the mask fade have tests of their own. In the mask fade test the panel makes
 * the calls, which shows that the extension ignores the times it is handed and that the panel
 * waits for it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/panels/PanelTestSupport.h"
#include "ui/panels/FadePanelExtension.h"
#include "ui/panels/MaskFadePanelExtension.h"
#include "ui/panels/RectSizePanelExtension.h"
#include "ui/panels/ScalePanelExtension.h"

using namespace RuzaduVaved::PanelSystem;
using duz::test::PanelTest;
using duz::test::RecordingPanel;

namespace {

// One kind of extension on a panel: how to add it, and the one number its animation moves.
struct Kind {
  // Shown by SCOPED_TRACE, so a failure inside a loop names the kind that caused it.
  std::string name;
  std::function<BasePanelExtension*(engine::GameObject&)> add;
  // Reads the animated number from the panel's object, not from the extension, so a test sees what
  // really changed on screen components.
  std::function<float(engine::GameObject&)> value;
  // The value expected right after waking and after a disappearance; shown is the value at the end
  // of an appearance.
  float hidden;
  float shown;
};

// The rect size row watches only the height. The fixture builds its objects 200 high, so a hidden
// value of 0 also shows that the extension sets the height when it wakes.
const Kind kKinds[] = {
    {"fade", [](engine::GameObject& go) { return go.AddComponent<FadePanelExtension>(); },
     [](engine::GameObject& go) { return go.GetComponent<engine::CanvasGroup>()->alpha(); }, 0.0f, 1.0f},
    {"rect size", [](engine::GameObject& go) { return go.AddComponent<RectSizePanelExtension>(); },
     [](engine::GameObject& go) { return go.GetComponent<engine::RectTransform>()->sizeDelta().y; }, 0.0f, 512.0f},
    {"scale", [](engine::GameObject& go) { return go.AddComponent<ScalePanelExtension>(); },
     [](engine::GameObject& go) { return go.transform()->localScale().z; }, 0.0f, 1.0f},
};

// A panel with one extension of the kind on its object.
struct Rig {
  // The extension is added while the object is still inactive and before the panel component, so
  // it is in place when the panel wakes. The lambda also stores the pointer in ext.
  explicit Rig(const Kind& k) : kind(k) {
    panel = t.MakePanel("panel", [&](engine::GameObject& go) { ext = kind.add(go); });
  }
  float Value() const { return kind.value(*panel->gameObject()); }

  // Held by reference, so the Kind must outlive the Rig; the rows of kKinds do.
  const Kind& kind;
  PanelTest t;
  BasePanelExtension* ext = nullptr;
  RecordingPanel* panel = nullptr;
};

TEST(PanelExtension, EachKindStartsHiddenAndAppearsLinearlyOverItsOwnTime) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    Rig r(kind);
    EXPECT_TRUE(r.ext->IsInitialized());
    EXPECT_EQ(r.ext->Panel(), r.panel);
    EXPECT_FLOAT_EQ(r.Value(), kind.hidden);
    EXPECT_FLOAT_EQ(r.ext->AppearDuration(), 0.25f);

    r.ext->Appear();
    EXPECT_TRUE(r.ext->IsAppearing());
    r.t.Steps(8);
    // 8 of the 16 steps in 0.25 s give the midpoint, for example 256 for the rect size. The
    // tolerance grows with the range: 0.512 there, 0.001 for the other two.
    EXPECT_NEAR(r.Value(), (kind.hidden + kind.shown) / 2, 1e-3f * kind.shown);
    EXPECT_TRUE(r.ext->IsAppearing());
    r.t.Steps(8);
    EXPECT_FLOAT_EQ(r.Value(), kind.shown);
    EXPECT_FALSE(r.ext->IsAppearing());
  }
}

TEST(PanelExtension, ADisappearanceTakesOverFromWhereTheAppearanceStopped) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    Rig r(kind);
    r.ext->Appear();
    r.t.Steps(8);
    r.ext->Disappear();
    float stopped = r.Value();
    r.t.Steps(1);
    EXPECT_LT(r.Value(), stopped);
    EXPECT_GT(r.Value(), kind.hidden);
    // With the step before, this makes 16 steps or 0.25 s: the disappearance takes its full time
    // even though it starts from half-way.
    r.t.Steps(15);
    EXPECT_FLOAT_EQ(r.Value(), kind.hidden);
    EXPECT_FALSE(r.ext->IsDisappearing());
    // The killed appearance never ran its end.
    EXPECT_TRUE(r.ext->IsAppearing());
  }
}

TEST(PanelExtension, AGivenDelayAndZeroDurationJumpToTheEndAfterTheDelay) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    Rig r(kind);
    r.ext->Appear(1.0f, 0.0f);
    // 63 steps are 0.984 s, just short of the 1 s delay. Two more reach 1.016 s, and with a
    // duration of zero the value jumps straight to its end.
    r.t.Steps(63);
    EXPECT_FLOAT_EQ(r.Value(), kind.hidden);
    EXPECT_TRUE(r.ext->IsAppearing());
    r.t.Steps(2);
    EXPECT_FLOAT_EQ(r.Value(), kind.shown);
    EXPECT_FALSE(r.ext->IsAppearing());
  }
}

TEST(PanelExtension, TheScaleDisappearanceEasesTheWholeSequence) {
  PanelTest t;
  ScalePanelExtension* scale = nullptr;
  t.MakePanel("panel", [&](engine::GameObject& go) {
    scale = go.AddComponent<ScalePanelExtension>();
    // Set before the object wakes, since that is when the starting value is applied; the scale
    // then begins at 1 instead of 0.
    scale->isVisibleAtStart = true;
    scale->disappearEase = engine::Ease::InQuad;
  });
  EXPECT_FLOAT_EQ(scale->transform()->localScale().x, 1.0f);
  scale->Disappear();
  t.Steps(8);
  // Half-way in time is a quarter of the way in the eased sequence, where the scale tween's own
  // default ease (out-quad) has gone 1 - 0.75^2 of the way.
  EXPECT_NEAR(scale->transform()->localScale().x, 0.5625f, 1e-3f);
}

TEST(PanelExtension, TheMaskFadeKeepsItsOwnTimesWhateverThePanelPasses) {
  PanelTest t;
  MaskFadePanelExtension* mask = nullptr;
  engine::Image *logo = nullptr, *colored = nullptr, *background = nullptr;
  RecordingPanel* panel = t.MakeAsleep("loading", [&](engine::GameObject& go) {
    mask = go.AddComponent<MaskFadePanelExtension>();
    background = engine::UiBuilder::CreatePanel("background", go.transform(), engine::Color(0, 0, 0, 0));
    logo = engine::UiBuilder::CreatePanel("logo", go.transform(), engine::Color(1, 1, 1, 1));
    colored = engine::UiBuilder::CreatePanel("colored", go.transform(), engine::Color(1, 0, 0, 0));
    // The logo's scale, like the panel's position further down, is deliberately off, so that the
    // checks after Wake show that waking resets them to 1 and (0, 0).
    logo->transform()->SetLocalScale({3, 3, 3});
    mask->loadingImage = logo;
    mask->coloredLoadingImage = colored;
    mask->backgroundImage = background;
  });
  panel->rectTransform()->SetAnchoredPosition({40, 40});
  t.Wake(panel);
  EXPECT_FLOAT_EQ(logo->transform()->localScale().x, 1.0f);
  EXPECT_EQ(panel->rectTransform()->anchoredPosition(), engine::Vector2(0, 0));
  EXPECT_FLOAT_EQ(mask->DisappearDelay(), 0.3f);

  // With these values the background would still be waiting at 0.203 s. It is already opaque, so
  // the extension runs on its own times.
  panel->Appear(2.0f, 5.0f);
  t.Steps(13);  // 0.203 s
  EXPECT_FLOAT_EQ(background->color().a, 1.0f);
  EXPECT_FLOAT_EQ(colored->color().a, 0.0f);
  t.Steps(22);  // 0.547 s
  EXPECT_TRUE(mask->IsAppearing());
  EXPECT_LT(colored->color().a, 1.0f);
  // Step 36 in all. The appearance ends between 0.547 s and 0.5625 s, and the panel becomes
  // visible one step later.
  t.Steps(1);  // 0.5625 s
  EXPECT_FLOAT_EQ(colored->color().a, 1.0f);
  EXPECT_FALSE(mask->IsAppearing());
  t.Steps(1);
  EXPECT_TRUE(panel->IsVisible());

  // Zeros would end everything at once, but at 0.1875 s the logo has not begun to grow, as the
  // extension's own delay is 0.3 s.
  panel->Disappear(0.0f, 0.0f);
  t.Steps(12);  // 0.1875 s
  EXPECT_FLOAT_EQ(logo->transform()->localScale().x, 1.0f);
  // By now, 52 steps in, the logo has grown and faded while the background is still on its way
  // out, so the parts do not end together.
  t.Steps(40);  // 0.8125 s
  EXPECT_FLOAT_EQ(logo->transform()->localScale().x, MaskFadePanelExtension::kDisappearScale);
  EXPECT_FLOAT_EQ(logo->color().a, 0.0f);
  EXPECT_FLOAT_EQ(colored->color().a, 0.0f);
  EXPECT_GT(background->color().a, 0.0f);
  EXPECT_TRUE(mask->IsDisappearing());
  t.Steps(6);  // 0.906 s
  EXPECT_FLOAT_EQ(background->color().a, 0.0f);
  EXPECT_FLOAT_EQ(mask->CanvasGroup()->alpha(), 0.0f) << "the panel's other content fades too";
  EXPECT_FALSE(mask->IsDisappearing());

  // Covering again brings back what the disappearance faded and grew.
  panel->Appear();
  t.Steps(36);
  EXPECT_FLOAT_EQ(logo->transform()->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(logo->color().a, 1.0f);
  EXPECT_FLOAT_EQ(colored->color().a, 1.0f);
  EXPECT_FLOAT_EQ(background->color().a, 1.0f);
  EXPECT_FLOAT_EQ(mask->CanvasGroup()->alpha(), 1.0f);
}

}  // namespace
