/*
 * Drives a BasePanel through showing and hiding frame by frame and checks three things along the
 * way: the order of its hooks and callbacks, its state flags, and the canvas and canvas group it
 * switches. RecordingPanel writes each hook and callback with its frame number to the recorder of
 * the test context, so a whole sequence can be compared as one line of text. The simple cases use
 * a panel with nothing to animate. The later ones add child panels and extensions, whose running
 * time decides when the panel's own sequence ends. The last tests cut a sequence short, by the
 * opposite call or by destroying the object, and then let enough time pass for a leftover closing
 * step to show itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/panels/PanelTestSupport.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/FadePanelExtension.h"
#include "ui/panels/ScalePanelExtension.h"

using namespace RuzaduVaved::PanelSystem;
using duz::test::PanelTest;
using duz::test::RecordingPanel;

namespace {

// Builds the same text as RecordingPanel::Write, so At("p.PreAppear", 7) gives "p.PreAppear@7" and
// matches only if the call came in frame 7.
std::string At(const std::string& what, std::int64_t frame) { return what + "@" + std::to_string(frame); }

TEST(BasePanel, ABarePanelRunsHooksAndCallbacksInOrderAndEndsTwoFramesLater) {
  PanelTest t;
  RecordingPanel* panel = t.MakePanel("bare");
  panel->Listen(t.ctx.recorder(), "p");
  // Both switches start in the state opposite to the one Appear must leave, so the checks after
  // the call can't pass on the default values.
  panel->Canvas()->SetEnabled(false);
  panel->CanvasGroup()->SetBlocksRaycasts(false);
  const std::int64_t f = t.frame();

  panel->Appear();
  panel->Appear();  // dropped: already appearing
  EXPECT_TRUE(panel->Canvas()->enabled());
  EXPECT_TRUE(panel->CanvasGroup()->blocksRaycasts());
  EXPECT_TRUE(panel->IsAppearing());
  EXPECT_FALSE(panel->IsVisible());
  // The hook runs before its callback, both inside the call to Appear. Had the second Appear not
  // been dropped, the text would hold further entries.
  EXPECT_EQ(t.ctx.recorder().Joined(), At("p.PreAppear", f) + " " + At("p.OnPreAppear", f));

  t.ctx.Frame();
  EXPECT_TRUE(panel->IsAppearing());
  t.ctx.Frame();
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_FALSE(panel->IsAppearing());
  // The sequence ended in frame f + 2; the extra frames show that nothing more is recorded
  // afterwards.
  t.ctx.Frames(3);
  EXPECT_EQ(t.ctx.recorder().Joined(), At("p.PreAppear", f) + " " + At("p.OnPreAppear", f) + " " +
                                           At("p.OnPostAppear", f + 2) + " " + At("p.PostAppear", f + 2));

  // Visible and idle: the whole sequence runs again.
  t.ctx.recorder().Clear();
  panel->Appear();
  t.ctx.Frames(2);
  // Four entries make one full sequence: a hook and a callback at the start, a callback and a hook
  // at the end. At the end the order is reversed, with OnPostAppear before PostAppear.
  EXPECT_EQ(t.ctx.recorder().calls().size(), 4u);

  t.ctx.recorder().Clear();
  const std::int64_t g = t.frame();
  // The second call is dropped like a repeated Appear, so the expected text below holds each entry
  // once.
  panel->Disappear();
  panel->Disappear();
  // The panel keeps catching touches while it disappears.
  EXPECT_TRUE(panel->CanvasGroup()->blocksRaycasts());
  // IsVisible stays true during the disappearance and turns false only when the sequence ends, two
  // frames after the call.
  EXPECT_TRUE(panel->IsVisible());
  t.ctx.Frames(4);
  EXPECT_EQ(t.ctx.recorder().Joined(), At("p.PreDisappear", g) + " " + At("p.OnPreDisappear", g) + " " +
                                           At("p.OnPostDisappear", g + 2) + " " + At("p.PostDisappear", g + 2));
  EXPECT_FALSE(panel->IsVisible());
  EXPECT_FALSE(panel->Canvas()->enabled());
  EXPECT_FALSE(panel->CanvasGroup()->blocksRaycasts());
}

// Disappear is not refused for a panel that was never visible: it runs to its end and switches off
// the canvas and the raycasts, which this test leaves at their initial values beforehand.
TEST(BasePanel, ANeverShownPanelDisappearsAndEndsHidden) {
  PanelTest t;
  RecordingPanel* panel = t.MakePanel("never shown");
  panel->Disappear();
  t.ctx.Frames(2);
  EXPECT_FALSE(panel->IsDisappearing());
  EXPECT_FALSE(panel->Canvas()->enabled());
  EXPECT_FALSE(panel->CanvasGroup()->blocksRaycasts());
}

TEST(BasePanel, DelayAndDurationReachChildrenAndExtensionsAndThePanelWaitsForTheSlowest) {
  PanelTest t;
  RecordingPanel* child = t.MakePanel("child", [](engine::GameObject& go) { go.AddComponent<ScalePanelExtension>(); });
  // The parent is built asleep because its panels list has to be filled before Wake initialises
  // it. The child is already awake by then.
  RecordingPanel* parent =
      t.MakeAsleep("parent", [](engine::GameObject& go) { go.AddComponent<FadePanelExtension>(); });
  parent->panels.emplace_back(child);
  t.Wake(parent);
  parent->Listen(t.ctx.recorder(), "parent");
  child->Listen(t.ctx.recorder(), "child");
  ASSERT_EQ(parent->Panels().size(), 1u);
  ASSERT_EQ(parent->Extensions().size(), 1u);
  auto* fade = parent->GetComponent<FadePanelExtension>();
  auto* scale = child->GetComponent<ScalePanelExtension>();
  EXPECT_FLOAT_EQ(parent->CanvasGroup()->alpha(), 0.0f);
  const std::int64_t f = t.frame();

  // The arguments are the delay and the duration. The animations therefore wait until 0.5 s and
  // run until 0.75 s, which is 32 and then 16 steps of 1/64 s.
  parent->Appear(0.5f, 0.25f);
  // The panel itself starts at once; the children's and extensions' animations wait.
  EXPECT_EQ(t.ctx.recorder().Joined(), At("parent.PreAppear", f) + " " + At("parent.OnPreAppear", f) + " " +
                                           At("child.PreAppear", f) + " " + At("child.OnPreAppear", f));
  EXPECT_TRUE(fade->IsAppearing());
  t.Steps(32);  // 0.5 s
  EXPECT_FLOAT_EQ(parent->CanvasGroup()->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(child->transform()->localScale().x, 0.0f);
  // 8 steps are 0.125 s, half of the 0.25 s duration, so a linear fade stands at 0.5.
  t.Steps(8);
  EXPECT_NEAR(parent->CanvasGroup()->alpha(), 0.5f, 1e-4f);
  t.Steps(8);  // 0.75 s: both animations end in this frame
  EXPECT_FLOAT_EQ(parent->CanvasGroup()->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(child->transform()->localScale().x, 1.0f);
  EXPECT_FALSE(scale->IsAppearing());
  // The extensions finish in this frame, but the parent sees it one frame later, hence the single
  // extra step before both panels count as visible.
  EXPECT_FALSE(parent->IsVisible());
  t.Steps(1);
  EXPECT_TRUE(child->IsVisible());
  EXPECT_TRUE(parent->IsVisible());
}

// The child needs 1 s and starts 0.5 s before the parent. At 0.9 s the parent's own 0.25 s fade is
// over but the child still runs; at 1.1 s both are done. The parent's call to an already appearing
// child must not restart it, or the child would finish later and record more than four entries.
TEST(BasePanel, AParentWaitsForAChildThatWasAlreadyAppearing) {
  PanelTest t;
  RecordingPanel* child = t.MakePanel(
      "child", [](engine::GameObject& go) { go.AddComponent<FadePanelExtension>()->appearDuration = 1.0f; });
  RecordingPanel* parent =
      t.MakeAsleep("parent", [](engine::GameObject& go) { go.AddComponent<FadePanelExtension>(); });
  parent->panels.emplace_back(child);
  t.Wake(parent);
  child->Listen(t.ctx.recorder(), "child");

  child->Appear();
  t.ctx.Seconds(0.5f);
  parent->Appear();
  t.ctx.Seconds(0.4f);  // the parent's own fade is over
  EXPECT_FALSE(parent->GetComponent<FadePanelExtension>()->IsAppearing());
  EXPECT_FALSE(parent->IsVisible());
  t.ctx.Seconds(0.2f);
  EXPECT_TRUE(child->IsVisible());
  EXPECT_TRUE(parent->IsVisible());
  EXPECT_EQ(t.ctx.recorder().calls().size(), 4u);  // the child appeared once
}

// A newer opposite sequence ends the older one: its flag clears, its closing step never runs,
// and the panel can be shown and hidden again.
TEST(BasePanel, AnOppositeSequenceEndsTheRunningOneWithoutItsClosingStep) {
  PanelTest t;
  RecordingPanel* panel = t.MakePanel("fading", [](engine::GameObject& go) { go.AddComponent<FadePanelExtension>(); });
  panel->Listen(t.ctx.recorder(), "p");
  // Counts the recorded entries that begin with "p.", the given name and "@", whatever their
  // frame. Searching with rfind from position 0 is a test for a prefix, so "PostAppear" would not
  // count "p.OnPostAppear@...".
  auto count = [&](const std::string& what) {
    int n = 0;
    for (const auto& c : t.ctx.recorder().calls()) n += c.rfind("p." + what + "@", 0) == 0 ? 1 : 0;
    return n;
  };

  panel->Appear();
  // 0.1 s is inside the 0.25 s fade, so the next call meets a sequence that is still running.
  t.ctx.Seconds(0.1f);
  panel->Disappear(std::nullopt, 0.0f);  // forced, at once
  EXPECT_FALSE(panel->IsAppearing());
  EXPECT_TRUE(panel->IsDisappearing());
  t.ctx.Frames(3);
  EXPECT_FALSE(panel->IsDisappearing());
  EXPECT_FALSE(panel->IsVisible());
  EXPECT_FLOAT_EQ(panel->CanvasGroup()->alpha(), 0.0f);
  EXPECT_FALSE(panel->Canvas()->enabled());
  // One second is longer than the whole fade; an interrupted appearance that still lived would
  // have called OnPostAppear by now.
  t.ctx.Seconds(1.0f);
  EXPECT_EQ(count("OnPostAppear"), 0);
  EXPECT_EQ(count("OnPostDisappear"), 1);

  panel->Appear();
  t.ctx.Seconds(0.4f);
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_FLOAT_EQ(panel->CanvasGroup()->alpha(), 1.0f);
  EXPECT_EQ(count("OnPostAppear"), 1);

  // And the other way round: an appearance over a running disappearance.
  panel->Disappear();
  t.ctx.Seconds(0.1f);
  panel->Appear();
  EXPECT_FALSE(panel->IsDisappearing());
  t.ctx.Seconds(0.4f);
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_TRUE(panel->Canvas()->enabled());
  EXPECT_FLOAT_EQ(panel->CanvasGroup()->alpha(), 1.0f);
  // Still 1, from the forced disappearance earlier: the one interrupted just now added nothing.
  // The appearance count rises to 2 because this second appearance did finish.
  EXPECT_EQ(count("OnPostDisappear"), 1);
  EXPECT_EQ(count("OnPostAppear"), 2);
  panel->Disappear();
  t.ctx.Seconds(0.4f);
  EXPECT_EQ(count("OnPostDisappear"), 2);
}

TEST(BasePanel, ARunningSequenceEndsWithThePanel) {
  PanelTest t;
  int posts = 0;
  RecordingPanel* panel = t.MakePanel("doomed", [](engine::GameObject& go) { go.AddComponent<FadePanelExtension>(); });
  engine::GameObject* go = panel->gameObject();
  panel->OnPostAppear().Subscribe([&posts] { ++posts; });
  panel->Appear();
  t.ctx.Seconds(0.1f);
  // Destroyed 0.1 s into a 0.25 s fade. The second that follows would be enough for the sequence
  // to end, so a count of zero shows that it stopped with its object.
  engine::Object::Destroy(go);
  t.ctx.Seconds(1.0f);
  EXPECT_EQ(posts, 0);
  EXPECT_FALSE(t.ctx.log().Has("unhandled task error", true));
}

}  // namespace
