#include "content/KitStageContent.h"

#include "content/GameSceneContent.h"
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
  CharacterLook look;
  look.backNumber = 12;
  CharacterRig player = CharacterFactory::Spawn(CharacterKind::Player, look, stage->transform(), "Kit Player");
  WearTeamUniform(player);
  player.root->transform()->SetPosition({-2.4f, 0.0f, 1.0f});
  player.root->transform()->SetEulerAngles({0.0f, 165.0f, 0.0f});

  CharacterRig coach = CharacterFactory::Spawn(CharacterKind::Coach, CharacterFactory::RandomLook(CharacterKind::Coach, 0),
                                               stage->transform(), "Kit Coach");
  coach.root->transform()->SetPosition({-StadiumBuilder::kHalfWidth - 2.0f, 0.0f, 6.0f});
  coach.root->transform()->SetEulerAngles({0.0f, 100.0f, 0.0f});
  for (int i = 0; i < 2; ++i) {
    CharacterRig cheer = CharacterFactory::Spawn(CharacterKind::Cheerleader, CharacterFactory::RandomLook(CharacterKind::Cheerleader, 0),
                                                 stage->transform(), "Kit Cheerleader");
    cheer.root->transform()->SetPosition({StadiumBuilder::kHalfWidth + 2.0f, 0.0f, 4.0f + 2.0f * static_cast<float>(i)});
    cheer.root->transform()->SetEulerAngles({0.0f, -90.0f, 0.0f});
    cheer.animator->SetBool("Dance", true);
  }
  if (parts.camera) parts.camera->SetFarClipPlane(400.0f);
}

}  // namespace content
