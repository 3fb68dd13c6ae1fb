/*
 * Tests the service that keeps the list of upgrade slots, raises the events around entering and
 * leaving upgrade mode, and answers questions about categories, prices and the worn body. Opening
 * or closing a slot's close-up starts within the call and ends a frame later, so the tests step
 * frames between calls and compare one recorded event log. The lookups need no frames: they read
 * the categories assigned to the service, the items' owned state and the wallet.
 */
#include "character/upgrades/CharacterUpgradeService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cameras/VirtualCamera.h"
#include "tests/character/upgrades/UpgradesFixture.h"

namespace duz::test {
namespace {

using RuzaduVaved::UpgradeSystem::CharacterUpgradeService;

class CharacterUpgradeServiceTest : public UpgradesFixture {
 protected:
  // The base fixture is complete before this body runs, so its context can already create the
  // service's object.
  CharacterUpgradeServiceTest() { service = ctx.Create("upgrade service")->AddComponent<CharacterUpgradeService>(); }
  CharacterUpgradeService* service = nullptr;
};

TEST_F(CharacterUpgradeServiceTest, KeepsEachSlotOnceAndForgetsSlotsThatAreGone) {
  UpgradeableObjectData* hats = Category("hats", {MakeItem("cap")});
  UpgradeableObjectController* a = Slot(hats);
  UpgradeableObjectController* b = Slot(hats);
  service->AddController(a);
  service->AddController(b);
  // The repeated add must neither duplicate the slot nor move it: the list stays a, b. Removing
  // null is accepted and changes nothing.
  service->AddController(a);
  service->RemoveController(nullptr);
  EXPECT_EQ(service->UpgradeableObjectControllers(), (std::vector<UpgradeableObjectController*>{a, b}));
  // Destroys the slot's whole hierarchy without calling RemoveController. The list must leave the
  // slot out at once, before a frame has passed.
  engine::Object::Destroy(a->transform()->root()->gameObject());
  EXPECT_EQ(service->UpgradeableObjectControllers(), (std::vector<UpgradeableObjectController*>{b}));
  service->RemoveController(b);
  EXPECT_TRUE(service->UpgradeableObjectControllers().empty());
  ctx.Frame();
}

TEST_F(CharacterUpgradeServiceTest, RaisesItsEventsInOrderAndEntersAndLeavesACloseUpOverAFrame) {
  UpgradeableObjectData* hats = Category("hats", {MakeItem("cap")});
  UpgradeableObjectController* slot = Slot(hats);
  auto* camera = ctx.Create("close-up")->AddComponent<engine::VirtualCamera>();
  // The camera starts disabled, so only StartObjectUpgrade can account for it being enabled later.
  camera->SetEnabled(false);
  slot->upgradeableObjectCamera = camera;
  UpgradeableObjectController* plain = Slot(hats);
  Recorder& r = ctx.recorder();
  auto name = [slot](UpgradeableObjectController* c) { return std::string(c == slot ? " slot" : " plain"); };
  service->OnEnterCharacterUpgradeStarted.Subscribe([&] { r.Add("enter started"); });
  service->OnEnterCharacterUpgradeEnded.Subscribe([&] { r.Add("enter ended"); });
  service->OnExitCharacterUpgradeStarted.Subscribe([&] { r.Add("exit started"); });
  service->OnExitCharacterUpgradeEnded.Subscribe([&] { r.Add("exit ended"); });
  service->OnEnterCharacterObjectUpgradeStarted.Subscribe([&](UpgradeableObjectController* c) { r.Add("slot enter started" + name(c)); });
  service->OnEnterCharacterObjectUpgradeEnded.Subscribe([&](UpgradeableObjectController* c) { r.Add("slot enter ended" + name(c)); });
  service->OnExitCharacterObjectUpgradeStarted.Subscribe([&](UpgradeableObjectController* c) { r.Add("slot exit started" + name(c)); });
  service->OnExitCharacterObjectUpgradeEnded.Subscribe([&](UpgradeableObjectController* c) { r.Add("slot exit ended" + name(c)); });
  Item cap = hats->GetFirstObject();
  // Each item event gets two subscribers to show that handlers are called in the order they
  // subscribed.
  service->OnCharacterObjectPreviewed.Subscribe([&](Item i) { r.Add("first heard preview " + i->objectID); });
  service->OnCharacterObjectUpgraded.Subscribe([&](Item i) { r.Add("first heard upgrade " + i->objectID); });
  service->OnCharacterObjectPreviewed.Subscribe([&](Item i) { r.Add("second heard preview " + i->objectID); });
  service->OnCharacterObjectUpgraded.Subscribe([&](Item i) { r.Add("second heard upgrade " + i->objectID); });

  service->EnterCharacterUpgrade();
  service->StartObjectUpgrade(slot);
  EXPECT_EQ(service->ActiveUpgradeableObjectController(), slot);
  EXPECT_TRUE(camera->enabled());
  // This marker separates what happens inside the call from what waits for the frame: "slot enter
  // started" lands before it and "slot enter ended" after it.
  r.Add("frame end");
  ctx.Frame();
  service->PreviewCharacterObject(cap);
  service->UpgradeCharacterObject(cap);
  // Finishing switches the camera off immediately but keeps the slot active until the next frame,
  // so code running in between still sees which slot is closing.
  service->FinishObjectUpgrade(slot);
  EXPECT_FALSE(camera->enabled());
  EXPECT_EQ(service->ActiveUpgradeableObjectController(), slot) << "until the end of the frame";
  ctx.Frame();
  EXPECT_EQ(service->ActiveUpgradeableObjectController(), nullptr);
  // A slot without a camera goes through the same four events, so the camera is optional.
  service->StartObjectUpgrade(plain);
  ctx.Frame();
  service->FinishObjectUpgrade(plain);
  ctx.Frame();
  service->ExitCharacterUpgrade();
  EXPECT_EQ(r.Joined(", "),
            "enter started, enter ended, slot enter started slot, frame end, slot enter ended slot, "
            "first heard preview cap, second heard preview cap, first heard upgrade cap, second heard upgrade cap, "
            "slot exit started slot, slot exit ended slot, slot enter started plain, slot enter ended plain, "
            "slot exit started plain, slot exit ended plain, exit started, exit ended");
}

TEST_F(CharacterUpgradeServiceTest, FindsCategoriesCountsAffordableItemsAndNamesTheBody) {
  EXPECT_EQ(service->GetCharacterActiveBodyID(), "bodybase") << "no bodies category";
  Item fair = MakeItem("bodyfair", 250), tan = MakeItem("bodytan", 400), cap = MakeItem("cap", 150), crown = MakeItem("crown", 1500);
  UpgradeableObjectData* bodies = Category("bodies", {fair, tan});
  UpgradeableObjectData* hats = Category("hats", {cap, crown});
  // The empty second "bodies" category checks that a lookup stops at the first match.
  service->upgradeableObjectDatas = {hats, bodies, Category("bodies", {})};
  EXPECT_EQ(service->GetUpgradeableObjectDataByID("bodies"), bodies) << "the first with the id";
  // Ids are compared with their case: "Hats" does not find "hats".
  EXPECT_EQ(service->GetUpgradeDataById("Hats"), nullptr);
  EXPECT_EQ(service->GetCharacterActiveBodyID(), "bodyfair") << "nothing owned yet: the first body";
  // Unlocking alone, with no SetActive call, is enough to change the reported body.
  tan->Unlock();
  EXPECT_EQ(service->GetCharacterActiveBodyID(), "bodytan");

  EXPECT_FALSE(service->CanAffordAnyUpgrade());
  SetMoney(250);
  // With 250 in the wallet the cap (150) and the fair body (250) count. The crown costs 1500 and
  // the tan body is already owned, so the total is 2.
  EXPECT_EQ(service->GetTotalUpgradeableObjectCount(), 2) << "a price equal to the wallet counts";
  cap->Unlock();
  fair->Unlock();
  // Owned items drop out of the count, and the one item left to buy, the crown, costs more than
  // 250. At 5000 it becomes affordable.
  EXPECT_EQ(service->GetTotalUpgradeableObjectCount(), 0);
  EXPECT_FALSE(service->CanAffordAnyUpgrade());
  SetMoney(5000);
  EXPECT_TRUE(service->CanAffordAnyUpgrade());

  fair->objectID = "  ";
  // Two bodies are owned by now, so this one is made active to have its blank id be the one that
  // is read.
  fair->SetActive(true);
  EXPECT_EQ(service->GetCharacterActiveBodyID(), "bodybase") << "a blank id";
}

}  // namespace
}  // namespace duz::test
