/*
 * Turns a spawned rig into the player by giving it a character component and a muscle controller
 * for each skinned mesh.
 */
#include "content/characters/PlayerCharacterContent.h"

#include "character/models/DefaultCharacter.h"
#include "content/kit/models/CharacterFactory.h"
#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content {

void MakePlayerCharacter(kit::CharacterRig& rig, RuzaduVaved::CharacterBase* character) {
  using RuzaduVaved::Fitness::UpgradeableFitnessObjectController;
  constexpr int kMuscleShape = 0;
  // Added whenever the caller passes none, so calling twice without one adds a second component.
  if (!character) character = rig.root->AddComponent<RuzaduVaved::DefaultCharacter>();
  for (engine::SkinnedMeshRenderer* mesh : {rig.body, rig.jersey, rig.pants, rig.shoes, rig.facials}) {
    if (!mesh) continue;
    auto* muscles = mesh->gameObject()->AddComponent<UpgradeableFitnessObjectController>();
    // The same index goes to every mesh, so each must keep its muscle shape at 0.
    muscles->fitnessIndexes = {kMuscleShape};
    character->upgradeableFitnessObjectControllers.emplace_back(muscles);
  }
}

}  // namespace content
