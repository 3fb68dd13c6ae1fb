/*
 * Exercises how player, opponent, cheerleader and crowd characters take on their look, read back
 * from blend shape weights, meshes and material textures on the renderers. A test spawns a kit
 * rig, adds the character component to it, wires its references and then steps time through the
 * shared context, because much of the dressing happens frames or seconds after the component is
 * enabled. Textures are compared by pointer, so a match means the very same kit asset. The save
 * service and the registry are static state that outlives a test, so the fixture resets them on
 * both sides of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "character/models/AICharacter.h"
#include "character/models/AITeams.h"
#include "character/models/Cheerleader.h"
#include "character/models/DefaultCharacter.h"
#include "character/models/LowPolyCharacter.h"
#include "character/stats/CharacterStatsService.h"
#include "character/team/TeamUniformManager.h"
#include "content/characters/OpponentTeams.h"
#include "content/characters/PlayerCharacterContent.h"
#include "content/characters/TeamCatalogue.h"
#include "content/kit/models/CharacterFactory.h"
#include "content/kit/models/TeamKits.h"
#include "core/registry/Zorvik.h"
#include "core/save/SaveService.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/GameTestContext.h"

namespace duz::test {
namespace {

using content::kit::CharacterFactory;
using content::kit::CharacterKind;
using content::kit::CharacterRig;
using content::kit::TeamKits;
using RuzaduVaved::AITeamTag;
using RuzaduVaved::Fitness::UpgradeableFitnessObjectController;
using RuzaduVaved::SaveSystem::SaveService;

// Base for the tests here: a stats service on a scene object, over a save directory that belongs
// to the test context. Tests that need fitness write it to `stats` before the character is
// enabled.
class CharactersTest : public ::testing::Test {
 protected:
  CharactersTest() {
    engine::Application::SetPersistentDataPath(ctx.TempDir());
    SaveService::ResetForTests();
    RuzaduVaved::Zorvik::ResetForTests();
    stats = ctx.Create("Services")->AddComponent<RuzaduVaved::CharacterStatsService>();
  }
  // This body runs before the members are destroyed, so `ctx` and its scene still exist while the
  // static services are reset.
  ~CharactersTest() override {
    SaveService::ResetForTests();
    RuzaduVaved::Zorvik::ResetForTests();
  }

  // A kit player made the player character while its root is inactive, so that enabling it
  // is the step under test.
  CharacterRig Player() {
    // The root goes inactive before the character parts are added, so their enable step waits
    // until the test activates the root, by which time the test can have set the saved fitness.
    CharacterRig rig = CharacterFactory::Spawn(CharacterKind::Player);
    rig.root->SetActive(false);
    content::MakePlayerCharacter(rig);
    return rig;
  }
  // The body and the three garments each have their own mesh, so a fitness change has to reach all
  // four or the clothes no longer match the body.
  static std::vector<engine::SkinnedMeshRenderer*> Skinned(const CharacterRig& rig) {
    return {rig.body, rig.jersey, rig.pants, rig.shoes};
  }
  // `at` throws when the slot does not exist, so a rig with too few materials ends the test with
  // an exception instead of reading past the end.
  static const engine::Texture* Main(engine::Renderer* r, std::size_t slot) {
    return r->sharedMaterials().at(slot)->mainTexture().get();
  }

  // Declared before `stats` because the service is a component in this context's scene; the raw
  // pointer below does not own it.
  GameTestContext ctx;
  RuzaduVaved::CharacterStatsService* stats = nullptr;
};

TEST_F(CharactersTest, EnablingShowsTheSavedFitnessFromTheNextFrameWithoutAnimation) {
  stats->CurrentFitnessValue(60);
  CharacterRig rig = Player();
  rig.root->SetActive(true);
  for (auto* mesh : Skinned(rig)) EXPECT_EQ(mesh->GetBlendShapeWeight(0), 0.0f);
  // Enabled between frames: the end of the next frame shows it, and the frame after draws it.
  ctx.Frame();
  // Still zero after one frame: the value is set only at the end of that frame, which is why a
  // second frame is stepped before the 60 is expected.
  EXPECT_EQ(rig.body->GetBlendShapeWeight(0), 0.0f);
  ctx.Frame();
  for (auto* mesh : Skinned(rig)) {
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(0), 60.0f) << mesh->gameObject()->name();
    EXPECT_EQ(mesh->GetBlendShapeWeight(1), 0.0f) << "only the muscle shape follows";
  }

  // Growing fitness tweens every enabled character.
  stats->AddCurrentFitnessValue(20, 0.5f);
  // 0.6 s outlasts the 0.5 s tween, so the weight has settled on 60 + 20 = 80.
  ctx.Seconds(0.6f);
  EXPECT_FLOAT_EQ(rig.jersey->GetBlendShapeWeight(0), 80.0f);
}

// Covers a second fitness tween started while the first one runs. Two tweens writing the same
// shape would fight over it, so the first must stop, and the new one must continue from the weight
// on screen so that nothing jumps.
TEST_F(CharactersTest, ANewValueCancelsTheRunningTweenAndStartsFromShapeZero) {
  CharacterRig rig = CharacterFactory::Spawn(CharacterKind::Player);
  auto* muscles = rig.body->gameObject()->AddComponent<UpgradeableFitnessObjectController>();
  muscles->fitnessIndexes = {0, 7};  // the kit's meshes have two shapes
  muscles->SetFitnessValue(40, 1.0f, engine::Ease::Linear);
  ctx.Seconds(0.5f);
  // A linear tween from 0 to 40 over 1 s stands at 20 after half of it; the tolerance of 1 allows
  // for the step of whole frames.
  const float halfway = rig.body->GetBlendShapeWeight(0);
  EXPECT_NEAR(halfway, 20.0f, 1.0f);
  muscles->SetFitnessValue(100, 2.0f, engine::Ease::Linear);
  ctx.Frame();
  // The new tween has about 100 - 20 = 80 left to cover in 2 s, so one frame adds 80 * kFrame / 2.
  // A start from 0 or from the old goal of 40 would miss this value by far more than 0.2.
  EXPECT_NEAR(rig.body->GetBlendShapeWeight(0), halfway + 80.0f * ctx.kFrame / 2.0f, 0.2f);
  ctx.Seconds(2.1f);
  EXPECT_FLOAT_EQ(rig.body->GetBlendShapeWeight(0), 100.0f);
  EXPECT_EQ(rig.body->GetBlendShapeWeight(1), 0.0f);
  EXPECT_FALSE(ctx.log().Has("blend shape", true)) << "index 7 is skipped, not written";

  // Without a renderer, or with a mesh without shapes, nothing happens.
  auto* bare = ctx.Create("Bare")->AddComponent<UpgradeableFitnessObjectController>();
  bare->fitnessIndexes = {0};
  bare->SetFitnessValue(50, 0.0f, engine::Ease::Linear);
  ctx.Frame();
}

// The saved value is applied at the end of a frame, so a character can be gone before its turn
// comes. The muscles sit on the separate rig, which survives, so a late write would be visible as
// a weight of 70.
TEST_F(CharactersTest, ACharacterDestroyedBeforeTheEndOfFrameShowsNothing) {
  stats->CurrentFitnessValue(70);
  CharacterRig rig = CharacterFactory::Spawn(CharacterKind::Player);
  engine::GameObject* holder = ctx.Create("Character");
  // Inactive while it is wired, so the character finds its controller list filled when it is
  // enabled.
  holder->SetActive(false);
  auto* character = holder->AddComponent<RuzaduVaved::DefaultCharacter>();
  auto* muscles = rig.body->gameObject()->AddComponent<UpgradeableFitnessObjectController>();
  muscles->fitnessIndexes = {0};
  character->upgradeableFitnessObjectControllers.emplace_back(muscles);
  holder->SetActive(true);
  engine::Object::Destroy(holder);
  // Two frames are what a living character needs to show its fitness, so a zero after them means
  // the pending update was dropped.
  ctx.Frames(2);
  EXPECT_EQ(rig.body->GetBlendShapeWeight(0), 0.0f);
}

// Adds the opponents' team asset to the base fixture. Tests change fields of the asset directly,
// and each test makes its own in the constructor.
class OpponentTest : public CharactersTest {
 protected:
  OpponentTest() {
    teams = std::dynamic_pointer_cast<RuzaduVaved::AITeams>(content::OpponentTeams::Make());
  }
  RuzaduVaved::AICharacter* Opponent(CharacterRig& rig) {
    auto* ai = rig.root->AddComponent<RuzaduVaved::AICharacter>();
    ai->baseBodyReference = rig.body;
    // The character gets a plain pointer, while the fixture's `teams` holds the asset and has to
    // stay set as long as the character uses it.
    ai->aiTeams = teams.get();
    return ai;
  }
  static const engine::Texture* Digit(int tag, int digit) {
    return TeamKits::Opponent(tag).digits[static_cast<std::size_t>(digit)].get();
  }
  std::shared_ptr<RuzaduVaved::AITeams> teams;
};

// Slot 1 of the body carries the palette, slot 2 the tens digit and slot 3 the units. So 7 changes
// only slot 3, while 42 puts the 4 in slot 2 and the 2 in slot 3.
TEST_F(OpponentTest, OneDigitLeavesTheTensSlotAndTwoDigitsFillBoth) {
  CharacterRig rig = CharacterFactory::Spawn(CharacterKind::Opponent, {.kit = 10, .backNumber = 35});
  auto* ai = Opponent(rig);
  const engine::Texture* tens = Main(rig.body, 2);
  ai->SetTeamUniform(7, AITeamTag::EnemyTeamOne);
  EXPECT_EQ(Main(rig.body, 1), TeamKits::Opponent(0).palette.get());
  EXPECT_EQ(Main(rig.body, 2), tens);
  EXPECT_EQ(Main(rig.body, 3), Digit(0, 7));
  ai->SetTeamUniform(42, AITeamTag::EnemyTeamTwo);
  EXPECT_EQ(Main(rig.body, 1), TeamKits::Opponent(1).palette.get());
  EXPECT_EQ(Main(rig.body, 2), Digit(1, 4));
  EXPECT_EQ(Main(rig.body, 3), Digit(1, 2));

  // Another opponent's number is its own.
  CharacterRig other = CharacterFactory::Spawn(CharacterKind::Opponent, {.kit = 10});
  // Writing 99 here must not show on the first opponent, which would happen if both bodies wrote
  // into one shared material.
  Opponent(other)->SetTeamUniform(99, AITeamTag::EnemyTeamTwo);
  EXPECT_EQ(Main(rig.body, 3), Digit(1, 2));

  // Slots the body does not have are logged, not written.
  teams->backNumberRightReferenceIndex = 9;
  ai->SetTeamUniform(11, AITeamTag::EnemyTeamOne);
  EXPECT_TRUE(ctx.log().Has("no material slot 9", true));
  // The tens digit of 11 is still written although the units slot is out of range: the two slots
  // are checked separately.
  EXPECT_EQ(Main(rig.body, 2), Digit(0, 1));
}

// The draw is random, so the test fixes the seed for each round and checks ranges instead of exact
// values. Twelve seeds make a repeatable sample.
TEST_F(OpponentTest, RandomSkinDrawsBodyMuscleAndSizeFromTheAsset) {
  std::set<const engine::Mesh*> seen;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    engine::Random::InitState(seed);
    CharacterRig rig = CharacterFactory::Spawn(CharacterKind::Opponent);
    Opponent(rig)->SetRandomSkin();
    seen.insert(rig.body->sharedMesh().get());
    EXPECT_NE(std::find(teams->skinMesh.begin(), teams->skinMesh.end(), rig.body->sharedMesh()), teams->skinMesh.end());
    const float weight = rig.body->GetBlendShapeWeight(0);
    // A weight equal to its own floor is a whole number; with the two bounds below, the draw is
    // one of 0 to 98.
    EXPECT_EQ(weight, std::floor(weight));
    EXPECT_GE(weight, 0.0f);
    EXPECT_LE(weight, 98.0f);
    const engine::Vector3 scale = rig.root->transform()->localScale();
    // Width and height must match, so the drawn size scales the character without stretching it.
    EXPECT_EQ(scale.x, scale.y);
    EXPECT_GE(scale.x, teams->minMaxCharacterScale.x);
    EXPECT_LE(scale.x, teams->minMaxCharacterScale.y);
  }
  // Guards against a draw that picks the same mesh for all seeds, which the membership check alone
  // would accept.
  EXPECT_GT(seen.size(), 1u);
}

TEST_F(CharactersTest, CheerleadersWearTheCurrentTeamOnFreshCopies) {
  engine::GameObject* scene = ctx.Create("Team Uniform Manager");
  // The drafted team is set through a manager on another object, yet the cheerleader's own manager
  // must come up with the same team.
  content::TeamCatalogue::AddManager(scene)->SetDraftedTeam("lions");
  CharacterRig rig = CharacterFactory::Spawn(CharacterKind::Cheerleader);
  auto* manager = content::TeamCatalogue::AddManager(rig.root);
  auto* cheerleader = rig.root->AddComponent<RuzaduVaved::Cheerleader>();
  cheerleader->renderer = rig.body;
  for (auto* pompon : rig.pompons) cheerleader->pomponRenderers.emplace_back(pompon);
  ctx.Frame();
  ASSERT_TRUE(cheerleader->currentTeam);
  EXPECT_EQ(cheerleader->currentTeam->teamID, "lions");
  const auto& shared = manager->teams[1]->teamMaterial;
  const auto& slots = rig.body->sharedMaterials();
  // The material differs from the shared one while its texture is the kit's, so changing this
  // cheerleader cannot alter the asset that others use.
  EXPECT_NE(slots[1], shared.uniformMaterial);
  EXPECT_EQ(Main(rig.body, 1), TeamKits::Get(1).palette.get());
  EXPECT_NE(slots[2], shared.logoMaterial);
  EXPECT_EQ(Main(rig.body, 2), TeamKits::Get(1).logo.get());
  ASSERT_FALSE(rig.pompons.empty());
  // The pompons take the body's own uniform copy, not a further copy, so one change to it
  // recolours both.
  for (auto* pompon : rig.pompons) EXPECT_EQ(pompon->sharedMaterial(), slots[1]);
}

// Both crowd members start in kit 3 with the number 55 and end in the palette of kit 0. Only the
// one whose manager is random may also get new digits.
TEST_F(CharactersTest, CrowdMembersDressASecondAfterStartAndOnlyRandomOnesChangeTheirNumber) {
  auto crowd = [&](bool random) {
    CharacterRig rig = CharacterFactory::Spawn(CharacterKind::CrowdMember, {.kit = 3, .backNumber = 55});
    content::TeamCatalogue::AddManager(rig.root, random);
    rig.root->AddComponent<RuzaduVaved::LowPolyCharacter>()->renderer = rig.body;
    return rig;
  };
  CharacterRig numbered = crowd(true);
  CharacterRig plain = crowd(false);
  const engine::Texture* five = TeamKits::Get(3).digits[5].get();
  // The checks at 0.9 s and 1.1 s enclose the one-second delay with a margin on either side.
  ctx.Seconds(0.9f);
  EXPECT_EQ(Main(numbered.body, 0), TeamKits::Get(3).palette.get()) << "not dressed yet";
  ctx.Seconds(0.2f);
  for (const CharacterRig* rig : {&numbered, &plain}) EXPECT_EQ(Main(rig->body, 0), TeamKits::Get(0).palette.get());
  // The plain member keeps the fives of kit 3 even though its palette has changed to kit 0.
  EXPECT_EQ(Main(plain.body, 1), five);
  EXPECT_EQ(Main(plain.body, 2), five);
  const engine::Texture* zorvikDigits[10];
  for (int d = 0; d < 10; ++d) zorvikDigits[d] = TeamKits::Get(0).digits[static_cast<std::size_t>(d)].get();
  // The new number is drawn at random, so the test asks only that the digit come from kit 0's ten
  // textures, not which one it is.
  EXPECT_NE(std::find(std::begin(zorvikDigits), std::end(zorvikDigits), Main(numbered.body, 1)), std::end(zorvikDigits));
  EXPECT_NE(std::find(std::begin(zorvikDigits), std::end(zorvikDigits), Main(numbered.body, 2)), std::end(zorvikDigits));
}

}  // namespace
}  // namespace duz::test
