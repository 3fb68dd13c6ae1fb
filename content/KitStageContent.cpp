/*
 * Dresses the game scene with a stadium, the player, his coach and the field extras. Everything
 * hangs from one stage object, so the set can be moved or removed as a whole, and the scene's
 * camera is adjusted to see it.
 */
#include "content/KitStageContent.h"

#include "content/GameSceneContent.h"
#include "content/career/PlayerCharacter.h"
#include "content/characters/FieldExtrasContent.h"
#include "content/characters/PlayerCharacterContent.h"
#include "content/characters/TeamUniformContent.h"
#include "content/kit/models/CharacterFactory.h"
#include "content/kit/props/CrowdStand.h"
#include "content/kit/props/StadiumBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace content {

void AddKitStage(GameSceneParts& parts) {
  using namespace kit;
  engine::GameObject* stage = engine::GameObject::Create("Kit Stage");
  auto stadium = StadiumBuilder::Build(stage->transform());
  for (CrowdStand* stand : stadium.stands) stand->SetCheering(true);

  // The camera looks down the field towards +z: the player faces it, beside the middle of the
  // field where the levels put their own pieces.
  engine::GameObject* player = PlayerCharacter::Add(stage->transform(), [](CharacterRig& rig) {
    WearTeamUniform(rig);
    MakePlayerCharacter(rig);
  });
  // Left of the centre line, so the middle stays free; the yaw of 165 is 15 degrees short of a
  // half turn.
  player->transform()->SetPosition({-2.4f, 0.0f, 1.0f});
  player->transform()->SetEulerAngles({0.0f, 165.0f, 0.0f});

  CharacterRig coach = CharacterFactory::Spawn(CharacterKind::Coach, CharacterFactory::RandomLook(CharacterKind::Coach, 0),
                                               stage->transform(), "Kit Coach");
  // Measured from the stadium's half width, so he stays 2 units outside the left edge if the field
  // is resized.
  coach.root->transform()->SetPosition({-StadiumBuilder::kHalfWidth - 2.0f, 0.0f, 6.0f});
  coach.root->transform()->SetEulerAngles({0.0f, 100.0f, 0.0f});
  AddFieldExtras(stage->transform());
  // The camera is optional; the stage is built without it too.
  if (parts.camera) parts.camera->SetFarClipPlane(400.0f);
}

}  // namespace content
