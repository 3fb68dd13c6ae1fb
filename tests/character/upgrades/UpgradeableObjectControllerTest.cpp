/*
 * Tests one upgrade slot through its life: the first-run default, building the saved item,
 * previews, resets, upgrades, and being switched off or destroyed halfway. A request changes saved
 * state at once, while the visible part runs as a task over several frames, so the tests check the
 * items right after the call and the handlers once the task has ended. While a task runs the slot
 * is busy: a preview asked for then is dropped, but an upgrade is saved and its display waits. The
 * last two tests cover slots that serve additional categories and the handler that gathers a
 * character's slots.
 */
#include "character/upgrades/UpgradeableObjectController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/upgrades/CharacterUpgradeHandler.h"
#include "character/upgrades/CharacterUpgradeService.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "tests/character/upgrades/UpgradesFixture.h"

namespace duz::test {
namespace {

using RuzaduVaved::CharacterUpgradeHandler;
using RuzaduVaved::UpgradeSystem::CharacterUpgradeService;

// Gives each test a hats category of three items, none of them owned at the start.
class UpgradeableObjectControllerTest : public UpgradesFixture {
 protected:
  UpgradeableObjectControllerTest() {
    cap = MakeItem("cap");
    beanie = MakeItem("beanie");
    crown = MakeItem("crown");
    hats = Category("hats", {cap, beanie, crown});
  }

  // Frames until `handle` has ended, in seconds of the test clock.
  float SecondsUntilEnd(const engine::TaskHandle& handle) {
    int frames = 0;
    // The limit of 600 frames turns a task that never ends into a failed expectation instead of a
    // hanging test.
    while (handle.running() && frames < 600) {
      ctx.Frame();
      ++frames;
    }
    EXPECT_FALSE(handle.running());
    // Time is counted in whole frames, so callers compare it with a tolerance of a few frames.
    return static_cast<float>(frames) * GameTestContext::kFrame;
  }
  // Records every event of the slot as "<event> <item id>".
  void Listen(UpgradeableObjectController* slot) {
    slot->OnObjectPreviewed.Subscribe([this](UpgradeableObjectHandler* h) { ctx.recorder().Add("previewed " + h->objectID); });
    slot->OnObjectUpgraded.Subscribe([this](UpgradeableObjectHandler* h) { ctx.recorder().Add("upgraded " + h->objectID); });
    slot->OnObjectPreviewReset.Subscribe([this](UpgradeableObjectHandler* h) { ctx.recorder().Add("reset " + h->objectID); });
  }
  // A slot that wears the cap after its first-run default.
  UpgradeableObjectController* WearingCap(bool syncOnly = false) {
    UpgradeableObjectController* slot = Slot(hats, "cap", [syncOnly](UpgradeableObjectController& c) { c.syncOnly = syncOnly; });
    // 0.3 s outlasts the longer of the two first-run waits, 0.1 s normally and 0.2 s for a
    // syncOnly slot.
    ctx.Seconds(0.3f);
    EXPECT_EQ(hats->GetActiveObject(), cap);
    // Listening starts only now, so nothing raised by the first-run default gets into the log.
    Listen(slot);
    return slot;
  }

  Item cap, beanie, crown;
  UpgradeableObjectData* hats = nullptr;
};

TEST_F(UpgradeableObjectControllerTest, AFirstRunWearsTheBaseObjectsItemAfterItsWait) {
  struct Case {
    bool syncOnly;
    bool keepBase;
    float wait;
  };
  // syncOnly lengthens the wait from 0.1 s to 0.2 s; keeping the base object does not affect it.
  for (Case c : {Case{false, false, 0.1f}, Case{true, false, 0.2f}, Case{false, true, 0.1f}}) {
    // Each case needs a locked cap again. With the previous case's save still present, the loop
    // below would stop at zero frames.
    SaveService::ResetForTests();
    UpgradeableObjectController* slot = Slot(hats, "cap", [c](UpgradeableObjectController& s) {
      s.syncOnly = c.syncOnly;
      s.keepBaseObjectActive = c.keepBase;
    });
    UpgradeableObjectHandler* base = slot->BaseObjectHandler();
    ASSERT_NE(base, nullptr);
    // The Ref tells whether the handler still exists, which the raw pointer cannot do once the
    // object is destroyed.
    engine::Ref<UpgradeableObjectHandler> baseLives = base;
    int frames = 0;
    while (!cap->IsUnlocked() && frames < 100) {
      ctx.Frame();
      ++frames;
    }
    float waited = static_cast<float>(frames) * GameTestContext::kFrame;
    // The default may hardly come early, by 1 ms at most, but may come up to two and a half frames
    // late because the slot only advances on frames.
    EXPECT_GE(waited, c.wait - 0.001f) << c.syncOnly;
    EXPECT_LE(waited, c.wait + 2.5f * GameTestContext::kFrame) << c.syncOnly;
    EXPECT_TRUE(cap->IsActive());
    // The item is unlocked before the worn handler is checked; the extra frames leave time to
    // build it and to remove the base object.
    ctx.Frames(3);
    UpgradeableObjectHandler* worn = slot->ActiveObjectHandler();
    ASSERT_NE(worn, nullptr);
    EXPECT_NE(worn, base);
    EXPECT_EQ(worn->UpgradeableObject(), cap);
    EXPECT_FALSE(worn->gameObject()->activeSelf()) << "the worn template stays hidden";
    EXPECT_EQ(worn->transform()->parent(), slot->transform());
    EXPECT_EQ(slot->CurrentObjectID(), "cap");
    EXPECT_EQ(static_cast<bool>(baseLives), c.keepBase);
    EXPECT_FALSE(beanie->IsUnlocked());
  }
}

TEST_F(UpgradeableObjectControllerTest, ABaseObjectOfNoItemBecomesTheWornHandlerUntilItGoes) {
  for (bool keep : {true, false}) {
    SaveService::ResetForTests();
    // "mystery" matches no item in the category, so there is nothing to unlock. The base handler
    // itself counts as worn, and once it is removed the slot reports none.
    UpgradeableObjectController* slot =
        Slot(hats, "mystery", [keep](UpgradeableObjectController& s) { s.keepBaseObjectActive = keep; });
    UpgradeableObjectHandler* base = slot->BaseObjectHandler();
    ctx.Seconds(0.5f);
    EXPECT_FALSE(hats->HasUnlockedObject());
    EXPECT_EQ(slot->ActiveObjectHandler(), keep ? base : nullptr);
  }
}

TEST_F(UpgradeableObjectControllerTest, ALaterRunBuildsTheSavedItemAtOnce) {
  beanie->Unlock();
  beanie->SetActive(true);
  // The base object names the cap while the save says beanie. The saved item must win, without a
  // frame being stepped first.
  UpgradeableObjectController* slot = Slot(hats, "cap");
  ASSERT_NE(slot->ActiveObjectHandler(), nullptr) << "built within the call that woke the slot";
  EXPECT_EQ(slot->ActiveObjectHandler()->objectID, "beanie");
  ctx.Seconds(0.5f);
  EXPECT_FALSE(cap->IsUnlocked()) << "the default is for a category that owns nothing";
  EXPECT_EQ(slot->BaseObjectHandler(), nullptr);
}

TEST_F(UpgradeableObjectControllerTest, APreviewShowsAnotherItemAndTheResetBringsTheWornOneBack) {
  UpgradeableObjectController* slot = WearingCap();
  UpgradeableObjectHandler* worn = slot->ActiveObjectHandler();
  engine::TaskHandle preview = slot->PreviewObjectByID("beanie", false);
  UpgradeableObjectHandler* shown = slot->PreviewObjectHandler();
  ASSERT_NE(shown, nullptr);
  // Both handlers are tracked because the reset below destroys the worn one as well as the
  // preview.
  engine::Ref<UpgradeableObjectHandler> shownLives = shown, wornLives = worn;
  EXPECT_EQ(shown->objectID, "beanie");
  EXPECT_TRUE(shown->gameObject()->activeInHierarchy());
  EXPECT_TRUE(slot->HasUsedPreview());
  EXPECT_TRUE(slot->IsInProgress());
  // The first preview is still running, so this request must leave the shown handler as it is. The
  // crown is also absent from the log at the end of the test.
  slot->PreviewObjectByID("crown", false);
  EXPECT_EQ(slot->PreviewObjectHandler(), shown) << "a preview during the 0.2 s is dropped";
  float took = SecondsUntilEnd(preview);
  EXPECT_NEAR(took, 0.2f, 2.5f * GameTestContext::kFrame);
  EXPECT_EQ(shown->transform()->localScale(), engine::Vector3::one()) << "grown in by its tweener";
  EXPECT_FALSE(beanie->IsUnlocked()) << "a preview owns nothing";

  // The swap back happens within the call: both old handlers are gone and a new cap handler exists
  // before the next frame. Only the rest of the reset is spread over time.
  engine::TaskHandle reset = slot->ResetPreviewState(false);
  EXPECT_FALSE(shownLives);
  EXPECT_FALSE(wornLives);
  ASSERT_NE(slot->ActiveObjectHandler(), nullptr);
  EXPECT_EQ(slot->ActiveObjectHandler()->objectID, "cap") << "built afresh from the save";
  EXPECT_FALSE(slot->HasUsedPreview());
  SecondsUntilEnd(reset);
  // The reset event carries the item that is worn again, not the one whose preview ended.
  EXPECT_EQ(ctx.recorder().Joined(", "), "previewed beanie, reset cap");

  UpgradeableObjectHandler* rebuilt = slot->ActiveObjectHandler();
  // With no preview to undo, the same handler must survive; rebuilding it would leave pointers to
  // the old one dangling.
  SecondsUntilEnd(slot->ResetPreviewState(false));
  EXPECT_EQ(slot->ActiveObjectHandler(), rebuilt) << "a reset without a preview changes nothing";
}

TEST_F(UpgradeableObjectControllerTest, AResetOnAnInactiveCharacterDoesNothing) {
  UpgradeableObjectController* slot = WearingCap();
  SecondsUntilEnd(slot->PreviewObjectByID("beanie", true));
  slot->transform()->root()->gameObject()->SetActive(false);
  // The returned handle is empty because no task was started, and the preview stays marked as
  // used.
  EXPECT_FALSE(static_cast<bool>(slot->ResetPreviewState(false)));
  EXPECT_TRUE(slot->HasUsedPreview());
}

TEST_F(UpgradeableObjectControllerTest, AnUpgradeSavesAtOnceAndShowsTheItemInstantlyOrOverItsAppear) {
  struct Case {
    bool syncOnly;
    bool instant;
    float seconds;
  };
  const float f = GameTestContext::kFrame;
  // An instant upgrade takes one frame and an animated one 0.2 s plus two frames; syncOnly adds
  // 0.1 s to either.
  for (Case c : {Case{false, true, f}, Case{true, true, 0.1f + f}, Case{false, false, 0.2f + 2 * f},
                 Case{true, false, 0.3f + 2 * f}}) {
    SaveService::ResetForTests();
    // The cases share one recorder, so the previous case's events are cleared before the exact
    // comparison below.
    ctx.recorder().Clear();
    UpgradeableObjectController* slot = WearingCap(c.syncOnly);
    slot->PreviewObjectByID("crown", true);
    // Lets the instant preview finish, so that the upgrade starts directly instead of waiting
    // behind it.
    ctx.Frame();
    engine::TaskHandle upgrade = slot->UpgradeObjectById("beanie", c.instant);
    EXPECT_TRUE(beanie->IsUnlocked()) << "saved when requested";
    EXPECT_TRUE(beanie->IsActive());
    EXPECT_FALSE(cap->IsActive());
    EXPECT_TRUE(slot->IsInProgress());
    slot->PreviewObjectByID("crown", false);
    float took = SecondsUntilEnd(upgrade);
    // The window runs from one frame under the expected time to one and a half over. For the last
    // case, with f as one frame, that is 0.3 s + f to 0.3 s + 3.5f.
    EXPECT_GE(took, c.seconds - f - 0.001f) << c.syncOnly << c.instant;
    EXPECT_LE(took, c.seconds + 1.5f * f) << c.syncOnly << c.instant;
    EXPECT_FALSE(slot->IsInProgress());
    ASSERT_NE(slot->ActiveObjectHandler(), nullptr);
    EXPECT_EQ(slot->ActiveObjectHandler()->objectID, "beanie");
    EXPECT_FALSE(slot->ActiveObjectHandler()->gameObject()->activeSelf());
    EXPECT_EQ(slot->PreviewObjectHandler(), nullptr) << "the upgrade took the preview away";
    EXPECT_FALSE(slot->HasUsedPreview());
    EXPECT_EQ(slot->CurrentObjectID(), "beanie");
    EXPECT_EQ(ctx.recorder().Joined(", "), "previewed crown, upgraded beanie")
        << "the preview asked for during the upgrade was dropped";
  }
}

TEST_F(UpgradeableObjectControllerTest, APurchaseDuringAPreviewIsSavedAndEndsWorn) {
  UpgradeableObjectController* slot = WearingCap(true);
  engine::TaskHandle preview = slot->PreviewObjectByID("beanie", false);
  ctx.Seconds(0.05f);
  // The preview has run for 0.05 s of its 0.2 s, so the slot is busy. The purchase is saved
  // anyway, and the empty handle tells the caller there is no task to wait for yet.
  engine::TaskHandle bought = slot->UpgradeObjectById("crown", false);
  EXPECT_FALSE(static_cast<bool>(bought)) << "it waits for the preview";
  EXPECT_TRUE(crown->IsUnlocked());
  EXPECT_TRUE(crown->IsActive());
  ctx.Seconds(0.05f);
  // A second purchase replaces the waiting one. The crown stays owned but is never shown, so the
  // log holds no "upgraded crown".
  slot->UpgradeObjectById("beanie", false);
  EXPECT_TRUE(beanie->IsActive());
  EXPECT_FALSE(crown->IsActive());
  SecondsUntilEnd(preview);
  // The waiting upgrade starts once the preview is over and takes about 0.3 s on a syncOnly slot,
  // so 0.6 s leaves room for it.
  ctx.Seconds(0.6f);
  EXPECT_FALSE(slot->IsInProgress());
  ASSERT_NE(slot->ActiveObjectHandler(), nullptr);
  EXPECT_EQ(slot->ActiveObjectHandler()->objectID, "beanie") << "the last purchase is worn";
  EXPECT_TRUE(crown->IsUnlocked());
  EXPECT_EQ(ctx.recorder().Joined(", "), "previewed beanie, upgraded beanie");
}

TEST_F(UpgradeableObjectControllerTest, ASwitchedOffSlotSavesAnUpgradeButBuildsNothing) {
  // Setting isActive to false leaves the component disabled, so neither the first-run default nor
  // any display work runs.
  UpgradeableObjectController* off = Slot(hats, "cap", [](UpgradeableObjectController& s) { s.isActive = false; });
  EXPECT_FALSE(off->enabled());
  ctx.Seconds(0.5f);
  EXPECT_FALSE(cap->IsUnlocked()) << "a slot that is off makes no first-run default";
  Listen(off);
  // No task is started, hence the empty handle, but the purchase must still reach the save.
  EXPECT_FALSE(static_cast<bool>(off->UpgradeObjectById("beanie", false)));
  ctx.Seconds(0.5f);
  EXPECT_TRUE(beanie->IsUnlocked());
  EXPECT_TRUE(beanie->IsActive());
  EXPECT_EQ(off->ActiveObjectHandler(), nullptr);
  EXPECT_TRUE(ctx.recorder().calls().empty());
}

TEST_F(UpgradeableObjectControllerTest, ASequenceCutShortClearsTheBusyFlagAndAWaitingUpgradeFollowsOnReturn) {
  UpgradeableObjectController* slot = WearingCap(true);
  slot->UpgradeObjectById("beanie", false);
  ctx.Seconds(0.05f);
  // Switching the object off at 0.05 s interrupts an upgrade that needs about 0.3 s. The busy flag
  // has to be cleared even though the sequence never reaches its end.
  slot->gameObject()->SetActive(false);
  ctx.Frame();
  EXPECT_FALSE(slot->IsInProgress());
  slot->gameObject()->SetActive(true);
  // A busy flag left set would drop this preview and leave no preview handler, which the next
  // check would catch.
  SecondsUntilEnd(slot->PreviewObjectByID("crown", false));
  ASSERT_NE(slot->PreviewObjectHandler(), nullptr) << "the slot is not stuck busy";

  // Clears the crown preview, so the second half starts from an idle slot.
  SecondsUntilEnd(slot->ResetPreviewState(false));
  slot->PreviewObjectByID("beanie", false);
  // Here the upgrade is still waiting behind the beanie preview when the object is switched off.
  // It must be remembered and run on return, not lost with the interrupted preview.
  slot->UpgradeObjectById("crown", false);
  slot->gameObject()->SetActive(false);
  ctx.Frame();
  EXPECT_FALSE(slot->IsInProgress());
  EXPECT_TRUE(crown->IsActive());
  slot->gameObject()->SetActive(true);
  ctx.Seconds(0.6f);
  ASSERT_NE(slot->ActiveObjectHandler(), nullptr);
  EXPECT_EQ(slot->ActiveObjectHandler()->objectID, "crown") << "the waiting upgrade runs when the slot is back";

  slot->UpgradeObjectById("cap", false);
  // The slot is destroyed right after the purchase. The half second lets any leftover work run
  // out, and the cap must still be recorded as active.
  engine::Object::Destroy(slot->transform()->root()->gameObject());
  ctx.Seconds(0.5f);
  EXPECT_TRUE(cap->IsActive());
}

TEST_F(UpgradeableObjectControllerTest, AdditionalCategoriesPlaceTheirWornItemUnderTheirPlaceController) {
  Item chain = MakeItem("chain"), band = MakeItem("band"), shades = MakeItem("shades");
  UpgradeableObjectData* necklaces = Category("necklace", {chain});
  UpgradeableObjectData* wrists = Category("wrists", {band});
  UpgradeableObjectData* glasses = Category("glass", {shades});
  UpgradeableObjectData* accessories = Category("accessories", {MakeItem("towel")});
  std::vector<UpgradeableObjectController*> places;
  for (UpgradeableObjectData* d : {necklaces, wrists, glasses}) {
    // The place slots are switched off, so they build nothing themselves and serve only as parents
    // for what the hub places.
    places.push_back(Slot(d, "", [](UpgradeableObjectController& s) { s.isActive = false; }));
  }
  UpgradeableObjectController* hub = Slot(accessories, "", [&](UpgradeableObjectController& s) {
    s.additionalUpgradeObjectsData.upgradeableObjectDatas = {necklaces, wrists, glasses};
    // Categories and place controllers are matched by position: wrists is category 1, so the band
    // belongs under places[1].
    for (auto* p : places) s.additionalUpgradeObjectsData.placeControllers.emplace_back(p);
  });
  ctx.Seconds(0.3f);
  EXPECT_EQ(hub->InstantiateAdditionalActiveObject(), nullptr) << "nothing is worn";
  wrists->UnlockObjectByID("band");
  // Unlocking and wearing are separate steps on the category, and only a worn item is placed.
  wrists->SetActiveObjectByID("band");
  UpgradeableObjectHandler* placed = hub->InstantiateAdditionalActiveObject();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->objectID, "band");
  EXPECT_EQ(placed->transform()->parent(), places[1]->transform());

  // Now only category 0 has a place. The band is still worn in category 1, so the hub must return
  // null and log the index instead of reading past the list.
  hub->additionalUpgradeObjectsData.placeControllers.resize(1);
  ctx.log().Clear();
  EXPECT_EQ(hub->InstantiateAdditionalActiveObject(), nullptr);
  EXPECT_TRUE(ctx.log().Has("no place controller for additional category 1", true));

  SecondsUntilEnd(hub->PreviewObjectByID("chain", false));
  ASSERT_NE(hub->PreviewObjectHandler(), nullptr) << "the first additional category can be previewed";
  EXPECT_EQ(hub->PreviewObjectHandler()->transform()->parent(), hub->transform());
  // The shades are in category 2, which a preview does not search. The failed request also leaves
  // no handler behind, although the chain was on show before it.
  SecondsUntilEnd(hub->PreviewObjectByID("shades", false));
  EXPECT_EQ(hub->PreviewObjectHandler(), nullptr) << "only the first additional category is searched";
}

TEST_F(UpgradeableObjectControllerTest, TheCharacterHandlerListsEverySlotAndBecomesTheOneBeingDressed) {
  auto* service = ctx.Create("upgrade service")->AddComponent<CharacterUpgradeService>();
  engine::GameObject* root = ctx.Create("character");
  // The root stays inactive while the slots are added, so the handler wakes with its whole
  // hierarchy in place.
  root->SetActive(false);
  auto* handler = root->AddComponent<CharacterUpgradeHandler>();
  auto* first = ctx.Create("hat slot", root->transform())->AddComponent<UpgradeableObjectController>();
  first->upgradeableObjectData = hats;
  engine::GameObject* hidden = ctx.Create("hidden", root->transform());
  // This slot sits under an inactive child to show that the handler's search includes inactive
  // objects.
  hidden->SetActive(false);
  auto* second = ctx.Create("inner slot", hidden->transform())->AddComponent<UpgradeableObjectController>();
  // The handler exists but has not woken, so the service does not know it yet. Activating the root
  // is what registers it.
  EXPECT_EQ(service->GetCharacterUpgradeHandler(), nullptr);
  root->SetActive(true);
  ASSERT_EQ(handler->UpgradeableObjectControllers().size(), 2u);
  EXPECT_EQ(handler->UpgradeableObjectControllers()[0].get(), first);
  EXPECT_EQ(handler->UpgradeableObjectControllers()[1].get(), second);
  EXPECT_EQ(service->GetCharacterUpgradeHandler(), handler);

  ctx.Seconds(0.3f);
  SecondsUntilEnd(first->PreviewObjectByID("beanie", true));
  // The camera is attached to the previewed item's handler, not to the slot, so the call below has
  // to reach cameras of items on show.
  auto* camera = first->PreviewObjectHandler()->gameObject()->AddComponent<engine::VirtualCamera>();
  first->PreviewObjectHandler()->virtualCamera = camera;
  handler->DisableAllUpgradeCameras();
  EXPECT_FALSE(camera->enabled());

  engine::Object::Destroy(root);
  ctx.Frame();
  EXPECT_EQ(service->GetCharacterUpgradeHandler(), nullptr) << "a handler that is gone reads as none";
}

}  // namespace
}  // namespace duz::test
