/*
 * Checks how a team uniform manager and the outfit controllers dress a spawned player: which
 * meshes and materials each part receives, how the back number turns into two digit textures, and
 * how the drafted team is saved and looked up. A test changes the manager first and then spawns a
 * rig, because a part picks its outfit when its controller is added. Number changes are the
 * exception: they are written into materials the manager shares with the jerseys, so rigs that are
 * already dressed show them too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "character/team/BottomOutfitController.h"
#include "character/team/HelmetController.h"
#include "character/team/ShoesController.h"
#include "character/team/TeamUniformManager.h"
#include "character/team/TopOutfitController.h"
#include "content/characters/TeamCatalogue.h"
#include "content/kit/models/CharacterFactory.h"
#include "content/kit/models/HumanoidMeshes.h"
#include "content/kit/models/KitMaterials.h"
#include "content/kit/models/TeamKits.h"
#include "core/save/SaveService.h"
#include "engine/core/Application.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/GameTestContext.h"

namespace duz::test {
namespace {

using content::kit::CharacterFactory;
using content::kit::CharacterKind;
using content::kit::CharacterRig;
using content::kit::HumanoidMeshes;
using content::kit::TeamKits;
using RuzaduVaved::OutfitType;
using RuzaduVaved::TeamUniformManager;
using RuzaduVaved::SaveSystem::SaveService;

class TeamUniformTest : public ::testing::Test {
 protected:
  TeamUniformTest() {
    engine::Application::SetPersistentDataPath(ctx.TempDir());
    // Saves are cleared before the manager is created, so it starts with no drafted team or number
    // left by an earlier test.
    SaveService::ResetForTests();
    manager = content::TeamCatalogue::AddManager(ctx.Create("Team Uniform Manager"));
  }
  ~TeamUniformTest() override { SaveService::ResetForTests(); }

  // A kit player whose uniform parts are dressed as they are created.
  CharacterRig Player(OutfitType jersey = OutfitType::Team, engine::Transform* parent = nullptr) {
    CharacterRig rig = CharacterFactory::Spawn(CharacterKind::Player, {}, parent);
    // The jersey type goes in as a component argument, and the look is chosen during this call.
    // Settings on the manager must be in place before it.
    rig.jersey->gameObject()->AddComponent<RuzaduVaved::TopOutfitController>(jersey);
    return rig;
  }
  // Adds the other three parts' controllers. It is separate from Player because most tests here
  // look only at the jersey.
  static void DressRest(CharacterRig& rig) {
    rig.pants->gameObject()->AddComponent<RuzaduVaved::BottomOutfitController>();
    rig.shoes->gameObject()->AddComponent<RuzaduVaved::ShoesController>();
    rig.helmet->gameObject()->AddComponent<RuzaduVaved::HelmetController>();
  }
  static const engine::Texture* Digit(int kit, int digit) {
    return TeamKits::Get(kit).digits[static_cast<std::size_t>(digit)].get();
  }
  // Uses at(), so a slot beyond the material list throws and fails the test instead of reading out
  // of bounds.
  static const engine::Texture* Slot(engine::Renderer* r, std::size_t slot) {
    return r->sharedMaterials().at(slot)->mainTexture().get();
  }

  GameTestContext ctx;
  TeamUniformManager* manager = nullptr;
};

TEST_F(TeamUniformTest, BackNumberDigitsFollowThePlayersRule) {
  struct Case {
    int number, left, right;
  };
  // One digit shows a 0 before it; numbers outside 0..99 are clamped first.
  for (Case c : {Case{7, 0, 7}, Case{42, 4, 2}, Case{10, 1, 0}, Case{0, 0, 0}, Case{99, 9, 9}, Case{-5, 0, 0},
                 Case{150, 9, 9}}) {
    manager->SetTeamUniform(c.number);
    EXPECT_EQ(manager->backNumberLeftMaterial->mainTexture().get(), Digit(0, c.left)) << c.number;
    EXPECT_EQ(manager->backNumberRightMaterial->mainTexture().get(), Digit(0, c.right)) << c.number;
    // The getter returns the clamped number, not the one passed in: -5 reads back as 0 and 150 as
    // 99.
    EXPECT_EQ(manager->TeamUniformSelectNumber(), std::clamp(c.number, 0, 99));
  }
  // The last case passes 150, so the stored value is the clamped 99. The default of -1 could only
  // come back if nothing had been saved.
  EXPECT_EQ(SaveService::Get<std::int32_t>("com.ruzaduvaved.duzuvorodurid.teamUniform.TeamUniformSelectNumber", -1), 99);
  // Splitting a number into digits applies no clamp and no padding: 305 gives three entries, most
  // significant first.
  EXPECT_EQ(TeamUniformManager::IntToArray(305), (std::vector<int>{3, 0, 5}));
}

TEST_F(TeamUniformTest, FreshSaveDressesEveryPartInTheFirstTeam) {
  CharacterRig rig = Player();
  DressRest(rig);
  const auto& team = manager->teams[0];
  // The team's mesh list is indexed by part: 0 is the helmet, 1 the jersey and 3 the shoes.
  EXPECT_EQ(rig.jersey->sharedMesh(), team->teamUniformMesh.uniformMeshes[1]);
  // An ASSERT, because the lines below index slots 2 and 3 directly.
  ASSERT_GE(rig.jersey->sharedMaterials().size(), 4u);
  EXPECT_EQ(rig.jersey->sharedMaterials()[0], team->teamMaterial.uniformMaterial);
  EXPECT_EQ(Slot(rig.jersey, 0), TeamKits::Get(0).palette.get());
  EXPECT_EQ(Slot(rig.jersey, 1), TeamKits::Get(0).logo.get());
  // The jersey holds the manager's own material object rather than a copy, which is why
  // SetTeamUniform further down changes it without dressing it again.
  EXPECT_EQ(rig.jersey->sharedMaterials()[2], manager->backNumberLeftMaterial);
  // With nothing saved the number is 0, which shows as two zeros.
  EXPECT_EQ(Slot(rig.jersey, 2), Digit(0, 0));
  EXPECT_EQ(Slot(rig.jersey, 3), Digit(0, 0));
  EXPECT_EQ(rig.pants->sharedMaterials()[0], team->teamMaterial.uniformMaterial);
  EXPECT_EQ(rig.shoes->sharedMesh(), team->teamUniformMesh.uniformMeshes[3]);
  EXPECT_EQ(rig.helmet->GetComponent<engine::MeshFilter>()->sharedMesh(), team->teamUniformMesh.uniformMeshes[0]);
  // The helmet's slots run the other way round from the jersey's: logo first, then the uniform
  // material.
  EXPECT_EQ(rig.helmet->sharedMaterials()[0], team->teamMaterial.logoMaterial);
  EXPECT_EQ(rig.helmet->sharedMaterials()[1], team->teamMaterial.uniformMaterial);

  // The jersey shows every later number at once.
  manager->SetTeamUniform(42);
  EXPECT_EQ(Slot(rig.jersey, 2), Digit(0, 4));
  EXPECT_EQ(Slot(rig.jersey, 3), Digit(0, 2));
}

TEST_F(TeamUniformTest, DraftedTeamDressesNewPartsAndUnknownOrBrokenSavesFallBack) {
  manager->SetDraftedTeam("lions");
  EXPECT_EQ(manager->TeamIndex(), 1);
  EXPECT_EQ(manager->TeamID(), "lions");
  CharacterRig lions = Player();
  EXPECT_EQ(lions.jersey->sharedMaterials()[0], manager->teams[1]->teamMaterial.uniformMaterial);
  manager->SetTeamUniform(7);
  // The digit textures come from the drafted team's kit, here kit 1, not from the first team's.
  EXPECT_EQ(Slot(lions.jersey, 3), Digit(1, 7));

  // An unknown id is kept as given while the index becomes -1. Reading the current team then
  // yields the default team, and new parts dress from the first entry.
  manager->SetDraftedTeam("nobody");
  EXPECT_EQ(manager->TeamIndex(), -1);
  EXPECT_EQ(manager->TeamID(), "nobody");
  EXPECT_EQ(manager->GetCurrentTeam()->teamTag, RuzaduVaved::TeamTag::ZORVIK);
  CharacterRig fallback = Player();
  EXPECT_EQ(fallback.jersey->sharedMaterials()[0], manager->teams[0]->teamMaterial.uniformMaterial);

  // A saved position outside the catalogue dresses from the saved id's team.
  manager->TeamID("bulls");
  manager->TeamIndex(42);
  CharacterRig bulls = Player();
  EXPECT_EQ(bulls.jersey->sharedMaterials()[0], manager->teams[7]->teamMaterial.uniformMaterial);
  // The existing parts keep what they wore.
  EXPECT_EQ(lions.jersey->sharedMaterials()[0], manager->teams[1]->teamMaterial.uniformMaterial);
}

TEST_F(TeamUniformTest, TrainingJerseyHidesTheNumberAndTheMatchJerseyShowsIt) {
  CharacterRig training = Player(OutfitType::Training);
  EXPECT_EQ(training.jersey->sharedMesh(), HumanoidMeshes::Jersey(content::kit::BodyType::Athlete, true));
  EXPECT_GE(training.jersey->sharedMaterials().size(), 4u);
  // The number is hidden through the alpha of the manager's shared materials, not by taking them
  // off the jersey. The jersey created last therefore decides the visibility for every jersey
  // using them, as the match jersey below shows.
  EXPECT_EQ(manager->backNumberLeftMaterial->color().a, 0.0f);
  EXPECT_EQ(manager->backNumberRightMaterial->color().a, 0.0f);
  CharacterRig match = Player(OutfitType::Team);
  EXPECT_EQ(manager->backNumberLeftMaterial->color().a, 1.0f);
  EXPECT_EQ(manager->backNumberRightMaterial->color().a, 1.0f);
}

TEST_F(TeamUniformTest, BackNumberFadesAfterItsDelay) {
  // The arguments are the target alpha and the delay in seconds. After 1.9 s the number is still
  // opaque; 0.2 s later, at 2.1 s, the delay has passed and the alpha is 0.
  manager->FadeBackNumberMaterials(0.0f, 2.0f);
  ctx.Seconds(1.9f);
  EXPECT_EQ(manager->backNumberLeftMaterial->color().a, 1.0f);
  ctx.Seconds(0.2f);
  EXPECT_EQ(manager->backNumberLeftMaterial->color().a, 0.0f);
  EXPECT_EQ(manager->backNumberRightMaterial->color().a, 0.0f);
}

TEST_F(TeamUniformTest, ExtrasWithTheirOwnManagerShowTheirOwnNumbersAndSaveNothing) {
  // Dressing an extra draws a random number, so the seed keeps the draws the same on each run. The
  // last check relies on this, since a draw of exactly 55 would fail it.
  engine::Random::InitState(3);
  std::vector<TeamUniformManager*> extras;
  std::vector<CharacterRig> rigs;
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* root = ctx.Create("Teammate");
    TeamUniformManager* own = content::TeamCatalogue::AddManager(root, true);
    own->SetTeamUniform(10 + i);
    extras.push_back(own);
    // Spawning the rig under the root that carries the extra's manager is what links the two; a
    // rig without that parent uses the scene manager.
    rigs.push_back(Player(OutfitType::Team, root->transform()));
  }
  // SetTeamUniform has run on both extras by now, yet the key that the scene manager writes is
  // still absent.
  EXPECT_FALSE(SaveService::Has("com.ruzaduvaved.duzuvorodurid.teamUniform.TeamUniformSelectNumber"));
  // Each wears its own manager's fresh back-number materials, not the scene manager's.
  EXPECT_EQ(rigs[0].jersey->sharedMaterials()[2], extras[0]->backNumberLeftMaterial);
  EXPECT_NE(rigs[0].jersey->sharedMaterials()[2], rigs[1].jersey->sharedMaterials()[2]);
  EXPECT_NE(rigs[0].jersey->sharedMaterials()[2], manager->backNumberLeftMaterial);
  for (int i = 0; i < 2; ++i) {
    // The number is read back from the manager instead of assuming 10 + i, because dressing may
    // have replaced it. Accepted values run from 0 to 98.
    int number = extras[static_cast<std::size_t>(i)]->TeamUniformSelectNumber();
    EXPECT_GE(number, 0);
    EXPECT_LE(number, 98);
    auto textures = extras[static_cast<std::size_t>(i)]->GetMaterialTexturesForTeamUniformNumber(number);
    // Index 1 of the returned pair is the units digit, which belongs in jersey slot 3.
    EXPECT_EQ(Slot(rigs[static_cast<std::size_t>(i)].jersey, 3), textures[1].get());
  }

  // A default jersey keeps its look but still gets a random number written.
  engine::GameObject* root = ctx.Create("Default Extra");
  TeamUniformManager* own = content::TeamCatalogue::AddManager(root, true);
  own->SetTeamUniform(55);
  CharacterRig plain = CharacterFactory::Spawn(CharacterKind::Player, {}, root->transform());
  // Mesh and materials are captured before the controller is added, so the comparison shows that
  // it left both alone.
  auto mesh = plain.jersey->sharedMesh();
  auto materials = plain.jersey->sharedMaterials();
  plain.jersey->gameObject()->AddComponent<RuzaduVaved::TopOutfitController>(OutfitType::Default);
  EXPECT_EQ(plain.jersey->sharedMesh(), mesh);
  EXPECT_EQ(plain.jersey->sharedMaterials(), materials);
  EXPECT_NE(own->TeamUniformSelectNumber(), 55);
}

TEST_F(TeamUniformTest, MissingTeamsAndShortMaterialListsAreLoggedAndSkipped) {
  // With no teams to dress from, adding the controller must log the problem and carry on. The list
  // is filled again before the second half, so that half tests only the short material list.
  manager->teams.clear();
  CharacterRig rig = Player();
  EXPECT_TRUE(ctx.log().Has("No team", true));
  manager->teams = content::TeamCatalogue::Teams();
  engine::GameObject* bare = ctx.Create("Bare Jersey");
  auto* renderer = bare->AddComponent<engine::SkinnedMeshRenderer>();
  bare->AddComponent<RuzaduVaved::TopOutfitController>();
  // An empty list grows by three slots: the units digit's slot is missing.
  EXPECT_EQ(renderer->sharedMaterials().size(), 3u);
  EXPECT_TRUE(ctx.log().Has("no material slot 3", true));
}

}  // namespace
}  // namespace duz::test
