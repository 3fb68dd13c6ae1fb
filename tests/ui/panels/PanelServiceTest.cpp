/*
 * Checks how PanelService registers panels, finds them by type, shows and hides them, and copies
 * them from templates. Panels register themselves when they wake, and a lookup returns the latest
 * registered one that is of the requested type or derived from it. Destroying a panel gives the
 * lookup back to the one before it, and destroying the service first must not upset the panels
 * that remain.
 */
#include <gtest/gtest.h>

#include "core/registry/Zorvik.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/panels/PanelTestSupport.h"
#include "ui/panels/HiddenPanel.h"
#include "ui/panels/PanelService.h"

using namespace RuzaduVaved::PanelSystem;
using duz::test::PanelTest;
using duz::test::RecordingPanel;

namespace {

// Adds nothing of its own; it exists so that a lookup by the base type can match two different
// classes.
class OtherPanel : public RecordingPanel {};

TEST(PanelService, LookupsActOnTheLastRegisteredPanelOfTheType) {
  PanelTest t;
  RecordingPanel* first = t.MakePanel("first");
  OtherPanel* other = t.MakePanel<OtherPanel>("other");
  EXPECT_EQ(t.service->Get<RecordingPanel>(), other);  // an OtherPanel is a RecordingPanel
  EXPECT_EQ(t.service->Get<OtherPanel>(), other);
  EXPECT_EQ(t.service->Get<HiddenPanel>(), nullptr);
  EXPECT_FALSE(t.service->IsVisible<HiddenPanel>());
  t.service->Show<HiddenPanel>();  // none: nothing happens

  t.service->Add(first);  // already there
  EXPECT_EQ(t.service->Panels().size(), 2u);

  t.service->Show<OtherPanel>();
  EXPECT_TRUE(other->IsAppearing());
  t.ctx.Frames(2);
  EXPECT_TRUE(t.service->IsVisible<OtherPanel>());
  EXPECT_TRUE(t.service->IsAnyVisible());
  // Asked for the base type, yet it hides the OtherPanel, because that one was registered last.
  t.service->Hide<RecordingPanel>();
  EXPECT_TRUE(other->IsDisappearing());
  t.ctx.Frames(2);
  EXPECT_FALSE(t.service->IsAnyVisible());

  engine::Object::Destroy(other->gameObject());
  // The lookup passes over the destroyed panel at once, before another frame has run. The size of
  // the list is checked only after a frame.
  EXPECT_EQ(t.service->Get<RecordingPanel>(), first);
  t.service->Show<RecordingPanel>();
  EXPECT_TRUE(first->IsAppearing());
  t.ctx.Frame();
  EXPECT_EQ(t.service->Panels().size(), 1u);
}

TEST(PanelService, CreateCopiesATemplateRegisteredAndOnTopButNotShown) {
  PanelTest t;
  engine::GameObject* holder = t.ctx.Create("templates", t.service->transform());
  // Anything under an inactive holder stays inactive in the scene, even though MakePanel activates
  // the object itself. The templates therefore neither initialise nor register.
  holder->SetActive(false);
  RecordingPanel* plain = t.MakePanel("plain template", holder->transform());
  OtherPanel* other = t.MakePanel<OtherPanel>("other template", holder->transform());
  other->rectTransform()->SetAnchoredPosition({12, 34});
  t.service->panelTemplates = {plain, other};
  t.MakePanel("already there");
  EXPECT_TRUE(t.service->Panels().size() == 1u);  // templates do not wake

  OtherPanel* made = t.service->Create<OtherPanel>();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, other);
  EXPECT_TRUE(made->IsInitialized());
  EXPECT_EQ(t.service->Get<OtherPanel>(), made);
  EXPECT_EQ(made->transform()->parent(), t.canvas->transform());
  // The last sibling is drawn on top of the others.
  EXPECT_EQ(made->transform()->GetSiblingIndex(), t.canvas->transform()->childCount() - 1);
  EXPECT_EQ(made->rectTransform()->anchoredPosition(), engine::Vector2(12, 34));
  EXPECT_FALSE(made->IsAppearing());
  EXPECT_FALSE(made->IsVisible());

  // The first template that is a RecordingPanel is the plain one; a given template wins.
  RecordingPanel* fromFirst = t.service->Create<RecordingPanel>();
  ASSERT_NE(fromFirst, nullptr);
  EXPECT_EQ(dynamic_cast<OtherPanel*>(fromFirst), nullptr);
  // A template passed in is copied whatever the order of the list; its copy is an OtherPanel
  // although only a RecordingPanel was asked for.
  EXPECT_NE(dynamic_cast<OtherPanel*>(t.service->Create<RecordingPanel>(other)), nullptr);
  EXPECT_EQ(t.service->Create<HiddenPanel>(), nullptr);
  // The panel made beforehand plus three copies. The failed Create for HiddenPanel adds nothing.
  EXPECT_EQ(t.service->Panels().size(), 4u);
}

TEST(PanelService, APanelDestroyedAfterTheServiceLeavesNoTrouble) {
  PanelTest t;
  RecordingPanel* panel = t.MakePanel("late");
  // Destroys only the component; the canvas and the panel below it live on, so the panel goes away
  // with no service registered.
  engine::Object::Destroy(t.service);
  t.ctx.Frame();
  EXPECT_FALSE(RuzaduVaved::Zorvik::HasService<PanelService>());
  engine::Object::Destroy(panel->gameObject());
  t.ctx.Frame();
  EXPECT_FALSE(t.ctx.log().Has("There is no service like", true));
}

}  // namespace
