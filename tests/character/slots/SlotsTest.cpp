/*
 * Runs the outfit slots on a kit player against the real upgrade service and checks what the
 * renderers show. A slot reacts to three things: a preview, which changes the look but not
 * ownership; an upgrade, which makes an item the worn one; and the end of a close-up, which brings
 * the worn look back. Item state lives in the category data, not in the character, so a character
 * spawned later comes up in the same outfit. Changes settle over some frames, so the tests step
 * time before they read a result that is not immediate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/slots/HairUpgradeHandler.h"
#include "character/slots/UpgradeableObjectControllerCharacter.h"
#include "character/slots/UpgradeableObjectControllerCharacterMeshFiltered.h"
#include "character/slots/UpgradeableObjectControllerMaterialChange.h"
#include "character/upgrades/CharacterUpgradeService.h"
#include "character/upgrades/UpgradeableObjectData.h"
#include "character/upgrades/UpgradeableObjectHandlerCharacter.h"
#include "content/Content.h"
#include "content/career/OutfitCategories.h"
#include "content/characters/OutfitSlotsContent.h"
#include "content/kit/models/CharacterFactory.h"
#include "content/kit/models/OutfitCatalogue.h"
#include "core/currency/CurrencyService.h"
#include "core/registry/Zorvik.h"
#include "core/save/SaveService.h"
#include "engine/core/Application.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/GameTestContext.h"

namespace duz::test {
namespace {

using content::kit::CharacterRig;
using RuzaduVaved::Zorvik;
using RuzaduVaved::SaveSystem::SaveService;
using RuzaduVaved::UpgradeSystem::CharacterUpgradeService;
using RuzaduVaved::UpgradeSystem::UpgradeableObjectController;
using RuzaduVaved::UpgradeSystem::UpgradeableObjectData;
using Item = std::shared_ptr<RuzaduVaved::UpgradeSystem::UpgradeableObject>;

// The game's outfit categories over the upgrade service, on kit players that carry the game's
// slots; a fresh save.
class SlotsTest : public ::testing::Test {
 protected:
  // Content is registered and the static services are reset before the components are added, so
  // the upgrade service starts from a fresh save. It is then given the data of all outfit
  // categories, which it needs before a character with slots appears.
  SlotsTest() {
    content::RegisterAll();
    engine::Application::SetPersistentDataPath(ctx.TempDir());
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
    engine::GameObject* services = ctx.Create("Services");
    services->AddComponent<RuzaduVaved::CurrencySystem::CurrencyService>();
    upgrades = services->AddComponent<CharacterUpgradeService>();
    for (const std::string& id : content::OutfitCategories::Ids()) upgrades->upgradeableObjectDatas.emplace_back(Data(id));
  }
  // An error logged anywhere in a test fails it here, even if its own checks passed. The message
  // with `front()` is evaluated only on failure, when the list has at least one entry, so an empty
  // list is never read.
  ~SlotsTest() override {
    EXPECT_TRUE(ctx.log().Messages(engine::LogLevel::Error).empty()) << ctx.log().Messages(engine::LogLevel::Error).front();
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
  }

  static UpgradeableObjectData* Data(const std::string& id) { return content::OutfitCategories::Get(id); }
  static Item ItemOf(const std::string& category, const std::string& id) { return Data(category)->GetObjectByID(id); }
  // Gives the catalogue's mesh for an item id, the expected value when a test asks whether a slot
  // shows that item.
  static std::shared_ptr<engine::Mesh> Look(const std::string& id) { return content::kit::OutfitCatalogue::Find(id)->Mesh(); }

  // A kit player with the game's slots, up and past its first-run default.
  CharacterRig Character() {
    // Spawned without a helmet and kept inactive while the slots are added, so that they are
    // enabled together once complete. The 0.3 s afterwards let the first-run default be put on
    // before a test looks.
    CharacterRig rig = content::kit::CharacterFactory::Spawn(content::kit::CharacterKind::Player, {.helmet = false});
    rig.root->SetActive(false);
    content::AddOutfitSlots(rig, [](std::string_view id) { return Data(std::string(id)); });
    rig.root->SetActive(true);
    ctx.Seconds(0.3f);
    return rig;
  }
  template <class T>
  static T* SlotOf(const CharacterRig& rig) {
    // The `true` includes inactive objects, so a slot is found whether or not its object is shown
    // at that moment.
    return rig.root->GetComponentInChildren<T>(true);
  }
  static engine::MeshFilter* Hat(const CharacterRig& rig) { return rig.slot("hats")->GetComponent<engine::MeshFilter>(); }
  // A face paint is shown or hidden by the alpha of its material, so 1 means visible and 0 means
  // hidden; the material itself stays in the list.
  static float Paint(const CharacterRig& rig, int n) {
    return rig.facials->sharedMaterials()[static_cast<std::size_t>(n)]->GetColor("_AlbedoColor").a;
  }
  // Sets the item's state directly, without the service, so a character spawned afterwards has to
  // pick it up from the data. Call it before `Character()`.
  void Own(const std::string& category, const std::string& id) {
    ItemOf(category, id)->Unlock();
    ItemOf(category, id)->SetActive(true);
  }
  // Finishing with no object ends a preview without buying anything. The slots return to the worn
  // look over the next frames, hence the wait.
  void LeaveCloseUp() {
    upgrades->FinishObjectUpgrade(nullptr);
    ctx.Seconds(0.3f);
  }

  GameTestContext ctx;
  CharacterUpgradeService* upgrades = nullptr;
};

// Follows one body slot through default, preview and return. The worn body must be back after the
// close-up, and the preview must leave no trace in the item's state.
TEST_F(SlotsTest, TheBodySlotWearsTheDefaultPreviewsAtOnceAndGoesBackAtTheEndOfTheReset) {
  CharacterRig rig = Character();
  EXPECT_TRUE(ItemOf("bodies", "bodybase")->IsActive());
  EXPECT_EQ(rig.body->sharedMesh(), Look("bodybase"));

  upgrades->PreviewCharacterObject(ItemOf("bodies", "bodyinked"));
  EXPECT_EQ(rig.body->sharedMesh(), Look("bodyinked")) << "the mesh changes as the preview is built";
  EXPECT_EQ(rig.body->sharedMaterials(), content::kit::OutfitCatalogue::Find("bodyinked")->Materials());
  ctx.Seconds(0.3f);
  // Wearing an item in a preview does not unlock it.
  EXPECT_FALSE(ItemOf("bodies", "bodyinked")->IsUnlocked());

  LeaveCloseUp();
  EXPECT_EQ(rig.body->sharedMesh(), Look("bodybase"));

  // Reset takes the look off altogether.
  auto* body = SlotOf<RuzaduVaved::UpgradeSystem::UpgradeableObjectControllerCharacter>(rig);
  // Called on the slot itself, this clears the mesh and the materials and does not fall back to
  // the default body, unlike the return from a close-up above.
  body->Reset();
  EXPECT_EQ(rig.body->sharedMesh(), nullptr);
  EXPECT_TRUE(rig.body->sharedMaterials().empty());
}

// Two characters stand in the scene at once, so an upgrade has to reach both and not just the
// first one registered. Hair is a separate object under the head bone and must switch together
// with the body mesh.
TEST_F(SlotsTest, AnUpgradeReachesEveryCharacterAndTheHairFollowsTheBody) {
  CharacterRig player = Character();
  CharacterRig copy = Character();
  // There is one hair object per body, named after the body's id. Checking the new one on and the
  // old one off catches two hairs showing at the same time.
  auto hair = [](const CharacterRig& rig, const std::string& body) {
    return rig.bone(engine::HumanBone::Head)->Find("Hair_" + body)->gameObject()->activeSelf();
  };
  EXPECT_TRUE(hair(player, "bodybase"));
  upgrades->PreviewCharacterObject(ItemOf("bodies", "bodytan"));
  EXPECT_TRUE(hair(player, "bodytan"));
  EXPECT_FALSE(hair(player, "bodybase"));
  LeaveCloseUp();
  EXPECT_TRUE(hair(player, "bodybase"));
  EXPECT_FALSE(hair(player, "bodytan"));

  upgrades->UpgradeCharacterObject(ItemOf("bodies", "bodytan"));
  ctx.Seconds(0.5f);
  for (const CharacterRig* rig : {&player, &copy}) {
    EXPECT_EQ(rig->body->sharedMesh(), Look("bodytan"));
    EXPECT_TRUE(hair(*rig, "bodytan"));
    EXPECT_FALSE(hair(*rig, "bodybase"));
  }
  // Bodies exclude each other: making one active has to clear the other, or a later character
  // would find two worn bodies.
  EXPECT_TRUE(ItemOf("bodies", "bodytan")->IsActive());
  EXPECT_FALSE(ItemOf("bodies", "bodybase")->IsActive());

  // A new character comes up in the worn body with its hair.
  CharacterRig later = Character();
  // The new character gets no call of its own; it reads the worn body from the item data when it
  // is enabled.
  EXPECT_EQ(later.body->sharedMesh(), Look("bodytan"));
  EXPECT_TRUE(hair(later, "bodytan"));
}

// Unlike bodies, hats have no default, so the slot has to cope with nothing being worn. After a
// preview it returns to an empty mesh at first, and to the beanie once that has been upgraded.
TEST_F(SlotsTest, ABoneItemShowsOnItsBoneAndAResetLeavesTheSlotEmpty) {
  CharacterRig rig = Character();
  EXPECT_EQ(Hat(rig)->sharedMesh(), nullptr);
  upgrades->PreviewCharacterObject(ItemOf("hats", "cowboy"));
  EXPECT_EQ(Hat(rig)->sharedMesh(), Look("cowboy"));
  LeaveCloseUp();
  EXPECT_EQ(Hat(rig)->sharedMesh(), nullptr) << "nothing worn: back to the empty slot";

  upgrades->UpgradeCharacterObject(ItemOf("hats", "beanie"));
  ctx.Seconds(0.5f);
  EXPECT_EQ(Hat(rig)->sharedMesh(), Look("beanie"));
  // Mesh and materials must come from the same catalogue item; a new mesh with the old materials
  // would show wrong colours.
  EXPECT_EQ(rig.slot("hats")->GetComponent<engine::MeshRenderer>()->sharedMaterials(),
            content::kit::OutfitCatalogue::Find("beanie")->Materials());
  upgrades->PreviewCharacterObject(ItemOf("hats", "crown"));
  EXPECT_EQ(Hat(rig)->sharedMesh(), Look("crown"));
  LeaveCloseUp();
  EXPECT_EQ(Hat(rig)->sharedMesh(), Look("beanie"));

  auto* hats = SlotOf<RuzaduVaved::UpgradeableObjectControllerCharacterMeshFiltered>(rig);
  // The beanie is still the upgraded item here, but time alone does not bring it back. Only the
  // next upgrade, even to the same item, builds the mesh again.
  hats->Reset();
  EXPECT_EQ(Hat(rig)->sharedMesh(), nullptr);
  ctx.Seconds(0.3f);
  EXPECT_EQ(Hat(rig)->sharedMesh(), nullptr) << "until the next build";
  upgrades->UpgradeCharacterObject(ItemOf("hats", "beanie"));
  ctx.Seconds(0.5f);
  EXPECT_EQ(Hat(rig)->sharedMesh(), Look("beanie"));
}

// Face paints add up instead of replacing one another, so two owned paints and one preview can
// show together. The indexes used below are 0 for eyeblack, 2 for beard and 4 for facestar.
TEST_F(SlotsTest, FacePaintShowsEveryOwnedItemAndAPreviewAndTakingOneOffLasts) {
  // Face paint n is material n of the overlay, in the catalogue's order.
  Own("facials", "eyeblack");
  Own("facials", "beard");
  CharacterRig rig = Character();
  EXPECT_EQ(Paint(rig, 0), 1.0f);
  // Material 1 belongs to a paint that was not given to the player, so it proves that only owned
  // items are switched on.
  EXPECT_EQ(Paint(rig, 1), 0.0f);
  EXPECT_EQ(Paint(rig, 2), 1.0f);

  upgrades->PreviewCharacterObject(ItemOf("facials", "facestar"));
  ctx.Frame();
  EXPECT_EQ(Paint(rig, 0), 1.0f);
  EXPECT_EQ(Paint(rig, 2), 1.0f);
  EXPECT_EQ(Paint(rig, 4), 1.0f);
  LeaveCloseUp();
  EXPECT_EQ(Paint(rig, 4), 0.0f);
  EXPECT_EQ(Paint(rig, 0), 1.0f) << "the worn paint stays after the preview is taken back";
  EXPECT_EQ(Paint(rig, 2), 1.0f);

  // Taking off the previewed paint is saved; refreshes skip it until it is used again.
  auto* paint = SlotOf<RuzaduVaved::UpgradeableObjectControllerMaterialChange>(rig);
  upgrades->PreviewCharacterObject(ItemOf("facials", "beard"));
  ctx.Seconds(0.3f);
  // The reset acts on the paint previewed last, the beard, and leaves the eyeblack alone.
  paint->Reset();
  ctx.Frame();
  EXPECT_TRUE(ItemOf("facials", "beard")->IsDisabled());
  EXPECT_EQ(Paint(rig, 2), 0.0f);
  EXPECT_EQ(Paint(rig, 0), 1.0f);
  // A fresh character also leaves the beard off although the item is owned, because the disabled
  // mark is kept with the item and not in the slot.
  CharacterRig later = Character();
  EXPECT_EQ(Paint(later, 2), 0.0f);
  EXPECT_EQ(Paint(later, 0), 1.0f);
}

// Covers the lookup of a particle effect by item id: with two entries for one id the later one
// plays, and an entry without an effect or an id without an entry does nothing.
TEST_F(SlotsTest, FacePaintParticlesTakeTheLastEntryOfAnId) {
  CharacterRig rig = Character();
  auto* paint = SlotOf<RuzaduVaved::UpgradeableObjectControllerMaterialChange>(rig);
  auto* first = ctx.Create("first")->AddComponent<engine::ParticleSystem>();
  auto* second = ctx.Create("second")->AddComponent<engine::ParticleSystem>();
  // Both are stopped first, so that `isPlaying` can be true only because of the call under test.
  for (auto* p : {first, second}) p->Stop();
  paint->UpgradeableObjectParticleList = {{"warpaint", first}, {"warpaint", second}, {"beard", nullptr}};
  paint->PlaySelectedParticle("warpaint");
  EXPECT_FALSE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());
  // No check follows these two calls: they pass if they return and log no error, which the
  // fixture's destructor looks for.
  paint->PlaySelectedParticle("beard");
  paint->PlaySelectedParticle("mustache");
}

// The number of controllers in the service is the measure. It starts with one per category, falls
// by one when the body slot is disabled and by one more when the hat slot is destroyed.
TEST_F(SlotsTest, SlotsLeaveTheServiceWhenDestroyedAndTheBodyAlsoWhenDisabled) {
  CharacterRig rig = Character();
  const std::size_t slots = content::OutfitCategories::Ids().size();
  EXPECT_EQ(upgrades->UpgradeableObjectControllers().size(), slots);
  auto* body = SlotOf<RuzaduVaved::UpgradeSystem::UpgradeableObjectControllerCharacter>(rig);
  body->SetEnabled(false);
  EXPECT_EQ(upgrades->UpgradeableObjectControllers().size(), slots - 1);
  body->SetEnabled(true);
  EXPECT_EQ(upgrades->UpgradeableObjectControllers().size(), slots - 1) << "nothing joins it again";
  upgrades->UpgradeCharacterObject(ItemOf("bodies", "bodydark"));
  ctx.Seconds(0.5f);
  // The disabled and re-enabled body slot is no longer registered, so the upgrade to another body
  // passes it by and the default mesh stays.
  EXPECT_EQ(rig.body->sharedMesh(), Look("bodybase"));

  engine::Object::Destroy(SlotOf<RuzaduVaved::UpgradeableObjectControllerCharacterMeshFiltered>(rig));
  // The count is read after a frame because destruction takes effect at the end of the frame, not
  // inside the call.
  ctx.Frame();
  EXPECT_EQ(upgrades->UpgradeableObjectControllers().size(), slots - 2);
}

}  // namespace
}  // namespace duz::test
