/*
 * Supplies the two sides of team dress: a scene object holding the uniform manager, and the outfit
 * controllers on a rig's parts. WearTeamUniform skips parts the rig lacks, so it also suits a
 * player spawned without a helmet.
 */
#include "content/characters/TeamUniformContent.h"

#include "character/team/BottomOutfitController.h"
#include "character/team/HelmetController.h"
#include "character/team/ShoesController.h"
#include "character/team/TopOutfitController.h"
#include "content/characters/TeamCatalogue.h"
#include "content/kit/models/CharacterFactory.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content {

void AddTeamUniformManager(engine::Transform* parent) {
  TeamCatalogue::AddManager(engine::GameObject::Create("Team Uniform Manager", parent));
}

void WearTeamUniform(kit::CharacterRig& rig, RuzaduVaved::OutfitType jersey) {
  using RuzaduVaved::OutfitType;
  // The helmet stays of the Team type even when the jersey is for training.
  if (rig.helmet) rig.helmet->gameObject()->AddComponent<RuzaduVaved::HelmetController>(OutfitType::Team);
  if (rig.jersey) rig.jersey->gameObject()->AddComponent<RuzaduVaved::TopOutfitController>(jersey);
  // Only Training carries over to trousers and shoes; with any other jersey type they are Team.
  const OutfitType lower = jersey == OutfitType::Training ? OutfitType::Training : OutfitType::Team;
  if (rig.pants) rig.pants->gameObject()->AddComponent<RuzaduVaved::BottomOutfitController>(lower);
  if (rig.shoes) rig.shoes->gameObject()->AddComponent<RuzaduVaved::ShoesController>(lower);
}

}  // namespace content
