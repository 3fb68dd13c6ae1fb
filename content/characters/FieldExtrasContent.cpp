/*
 * Fills the game scene with characters other than the player, all under one parent object. Each of
 * the three helpers spawns rigs of one kind with a random look, places them by their index and
 * then attaches the components that dress them. Opponents share one AITeams asset from the
 * resources, while each cheerleader and fan carries a team uniform manager of its own.
 */
#include "content/characters/FieldExtrasContent.h"

#include "character/models/AICharacter.h"
#include "character/models/AITeams.h"
#include "character/models/Cheerleader.h"
#include "character/models/LowPolyCharacter.h"
#include "content/characters/TeamCatalogue.h"
#include "content/kit/models/CharacterFactory.h"
#include "content/kit/props/StadiumBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content {

namespace {

using namespace kit;

// Across the field beyond the player, facing the camera and turned a little towards it, so
// that their fronts and numbers show.
void AddOpponents(engine::Transform* parent) {
  // OpponentTeams::Register has to run before this, since it puts the asset under this name.
  auto* teams = engine::Resources::Load<RuzaduVaved::AITeams>(RuzaduVaved::AITeams::kResourceName);
  constexpr int kCount = 5;
  for (int i = 0; i < kCount; ++i) {
    CharacterRig rig = CharacterFactory::Spawn(CharacterKind::Opponent, CharacterFactory::RandomLook(CharacterKind::Opponent, 9),
                                               parent, "Opponent " + std::to_string(i + 1));
    // Gives x = -3.8, -1.9, 0, 1.9 and 3.8; every second opponent stands half a unit deeper, at z
    // 5.7 instead of 5.2.
    const float x = -3.8f + 1.9f * static_cast<float>(i);
    rig.root->transform()->SetPosition({x, 0.0f, 5.2f + 0.5f * static_cast<float>(i % 2)});
    // The yaw depends on x: 202.8 degrees at -3.8, 180 in the middle and 157.2 at 3.8.
    rig.root->transform()->SetEulerAngles({0.0f, 180.0f - 6.0f * x, 0.0f});
    auto* opponent = rig.root->AddComponent<RuzaduVaved::AICharacter>();
    // The body and the team data go in before the calls below that dress the opponent.
    opponent->baseBodyReference = rig.body;
    opponent->aiTeams = teams;
    opponent->SetTeamUniform(engine::Random::Range(0, 99), RuzaduVaved::AITeamTag::EnemyTeamOne);
    opponent->SetRandomSkin();
  }
}

// The pair stands two units outside the field's half width, at z 4 and 6, on the side opposite the
// fans.
void AddCheerleaders(engine::Transform* parent) {
  for (int i = 0; i < 2; ++i) {
    CharacterRig rig = CharacterFactory::Spawn(CharacterKind::Cheerleader, CharacterFactory::RandomLook(CharacterKind::Cheerleader, 0),
                                               parent, "Cheerleader " + std::to_string(i + 1));
    rig.root->transform()->SetPosition({StadiumBuilder::kHalfWidth + 2.0f, 0.0f, 4.0f + 2.0f * static_cast<float>(i)});
    rig.root->transform()->SetEulerAngles({0.0f, -90.0f, 0.0f});
    TeamCatalogue::AddManager(rig.root);
    auto* cheerleader = rig.root->AddComponent<RuzaduVaved::Cheerleader>();
    cheerleader->renderer = rig.body;
    for (engine::MeshRenderer* pompon : rig.pompons) cheerleader->pomponRenderers.emplace_back(pompon);
    rig.animator->SetBool("Dance", true);
  }
}

// Fans on the near sideline behind the bench, each with a number of its own.
void AddFans(engine::Transform* parent) {
  constexpr int kCount = 4;
  // Places the fans 1.4 units apart, at z 2.0, 3.4, 4.8 and 6.2.
  for (int i = 0; i < kCount; ++i) {
    CharacterRig rig = CharacterFactory::Spawn(CharacterKind::CrowdMember, CharacterFactory::RandomLook(CharacterKind::CrowdMember, 0),
                                               parent, "Fan " + std::to_string(i + 1));
    rig.root->transform()->SetPosition({-StadiumBuilder::kHalfWidth - 3.0f, 0.0f, 2.0f + 1.4f * static_cast<float>(i)});
    rig.root->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    // The flag turns on setRandomTeamUniform for this fan's manager; the cheerleaders leave it
    // off.
    TeamCatalogue::AddManager(rig.root, true);
    rig.root->AddComponent<RuzaduVaved::LowPolyCharacter>()->renderer = rig.body;
    // Fans 1 and 3 cheer, fans 2 and 4 clap.
    rig.animator->SetBool(i % 2 == 0 ? "Cheer" : "Clap", true);
  }
}

}  // namespace

void AddFieldExtras(engine::Transform* parent) {
  engine::GameObject* extras = engine::GameObject::Create("Field Extras", parent);
  AddOpponents(extras->transform());
  AddCheerleaders(extras->transform());
  AddFans(extras->transform());
}

}  // namespace content
