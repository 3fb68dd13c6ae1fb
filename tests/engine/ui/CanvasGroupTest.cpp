/*
 * Nests three canvas groups around one button and checks how alpha, interactability and raycast
 * blocking pass down to it. Each test builds its own chain, changes settings on the groups and
 * reads the result at the button straight away, without playing a frame. A group that ignores its
 * parents cuts off everything above it, for all three settings.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using duz::test::UiTest;

namespace {

struct Chain {
  CanvasGroup* outer;
  CanvasGroup* middle;
  CanvasGroup* inner;
  Button* button;
};

Chain MakeChain(UiTest& ui) {
  auto group = [](RectTransform* rt) { return rt->gameObject()->AddComponent<CanvasGroup>(); };
  RectTransform* a = UiBuilder::CreateRect("outer", ui.root, {400, 400});
  RectTransform* b = UiBuilder::CreateRect("middle", a, {300, 300});
  RectTransform* c = UiBuilder::CreateRect("inner", b, {200, 200});
  Button* button = UiBuilder::CreateButton("button", c, "Go");
  // Braced values are evaluated left to right, so the groups are added from the outside in, after
  // the button is already in place.
  return {group(a), group(b), group(c), button};
}

}  // namespace

TEST(CanvasGroup, AlphaMultipliesDownUntilAGroupIgnoresItsParents) {
  UiTest ui;
  Chain chain = MakeChain(ui);
  chain.outer->SetAlpha(0.5f);
  chain.middle->SetAlpha(0.5f);
  chain.inner->SetAlpha(0.8f);
  Transform* leaf = chain.button->transform();
  // 0.5 * 0.5 * 0.8 = 0.2. Once the middle group ignores its parents, the outer factor drops out
  // and 0.5 * 0.8 = 0.4 is left.
  EXPECT_FLOAT_EQ(CanvasGroup::InheritedAlpha(leaf), 0.2f);

  chain.middle->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(CanvasGroup::InheritedAlpha(leaf), 0.4f);

  // A disabled group does not count.
  chain.inner->SetEnabled(false);
  EXPECT_FLOAT_EQ(CanvasGroup::InheritedAlpha(leaf), 0.5f);
  chain.inner->SetEnabled(true);
  chain.middle->SetIgnoreParentGroups(false);
  // Alpha is clamped to 1, so the inner group no longer dims anything and 0.5 * 0.5 = 0.25
  // remains.
  chain.inner->SetAlpha(2.0f);
  EXPECT_FLOAT_EQ(chain.inner->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(CanvasGroup::InheritedAlpha(leaf), 0.25f);
}

TEST(CanvasGroup, InteractableIsInheritedAndReachesTheWidgetsAtOnce) {
  UiTest ui;
  Chain chain = MakeChain(ui);
  ASSERT_TRUE(chain.button->IsInteractable());

  chain.outer->SetInteractable(false);
  EXPECT_FALSE(CanvasGroup::InheritedInteractable(chain.button->transform()));
  EXPECT_FALSE(chain.button->IsInteractable());
  EXPECT_EQ(chain.button->currentSelectionState(), Selectable::SelectionState::Disabled);

  // A group that ignores its parents decides for its branch alone.
  chain.inner->SetIgnoreParentGroups(true);
  EXPECT_TRUE(chain.button->IsInteractable());
  chain.inner->SetInteractable(false);
  EXPECT_FALSE(chain.button->IsInteractable());
  chain.inner->SetInteractable(true);
  EXPECT_TRUE(chain.button->IsInteractable());

  // The button's own flag still counts.
  chain.button->SetInteractable(false);
  EXPECT_FALSE(chain.button->IsInteractable());

  // Moving the button out of the chain frees it.
  chain.button->SetInteractable(true);
  // The outer group is still off and counts again, although the inner one is on: a single group
  // that says no is enough.
  chain.inner->SetIgnoreParentGroups(false);
  EXPECT_FALSE(chain.button->IsInteractable());
  // The new parent lies outside all three groups.
  chain.button->transform()->SetParent(ui.root, false);
  EXPECT_TRUE(chain.button->IsInteractable());
}

TEST(CanvasGroup, BlocksRaycastsIsInheritedTheSameWay) {
  UiTest ui;
  Chain chain = MakeChain(ui);
  Transform* leaf = chain.button->transform();
  chain.outer->SetBlocksRaycasts(false);
  EXPECT_FALSE(CanvasGroup::InheritedBlocksRaycasts(leaf));
  chain.middle->SetIgnoreParentGroups(true);
  EXPECT_TRUE(CanvasGroup::InheritedBlocksRaycasts(leaf));
}
