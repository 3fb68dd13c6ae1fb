/*
 * Shows a slot's item on a rigid mesh by setting a mesh filter and a mesh renderer, either of
 * which may be absent. The base slot creates the handler for a worn or previewed item, and
 * TakeLook passes its mesh and materials on. SaveInitialDetails keeps the look to return to when
 * the slot has no active item.
 */
#include "character/slots/UpgradeableObjectControllerCharacterMeshFiltered.h"

#include "character/upgrades/UpgradeableObjectHandlerCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace RuzaduVaved {

using UpgradeSystem::UpgradeableObjectHandlerCharacter;

void UpgradeableObjectControllerCharacterMeshFiltered::OnCloned(const engine::CloneMap& map) {
  UpgradeableObjectSlotController::OnCloned(map);
  meshFilter = map.Remap(meshFilter.get());
  meshRenderer = map.Remap(meshRenderer.get());
}

void UpgradeableObjectControllerCharacterMeshFiltered::SaveInitialDetails() {
  // Mesh and materials are saved separately, so a missing filter does not stop the materials from
  // being kept, and the reverse.
  initialMesh = meshFilter ? meshFilter->sharedMesh() : nullptr;
  initialMaterials = meshRenderer ? meshRenderer->sharedMaterials() : Materials();
}

// The template's own mesh and materials as they are: the kit's item meshes are shared and never
// written, so no copy is made for each character.
void UpgradeableObjectControllerCharacterMeshFiltered::TakeLook(Handler* handler) {
  auto* look = dynamic_cast<UpgradeableObjectHandlerCharacter*>(handler);
  if (!look) return;
  // An item without a filter or renderer of its own clears that half of the look, so nothing of
  // the previous item stays visible.
  if (meshFilter) meshFilter->SetSharedMesh(look->meshFilter ? look->meshFilter->sharedMesh() : nullptr);
  if (meshRenderer) meshRenderer->SetSharedMaterials(look->meshRenderer ? look->meshRenderer->sharedMaterials() : Materials());
}

UpgradeableObjectControllerCharacterMeshFiltered::Handler* UpgradeableObjectControllerCharacterMeshFiltered::InstantiateActiveObject() {
  // The handler has to exist before its look can be taken; if the base returns null, the current
  // look stays.
  Handler* handler = UpgradeableObjectSlotController::InstantiateActiveObject();
  TakeLook(handler);
  return handler;
}

UpgradeableObjectControllerCharacterMeshFiltered::Handler* UpgradeableObjectControllerCharacterMeshFiltered::InstantiatePreviewObject(
    std::string objectID, bool isInstant) {
  Handler* handler = UpgradeableObjectSlotController::InstantiatePreviewObject(std::move(objectID), isInstant);
  TakeLook(handler);
  return handler;
}

void UpgradeableObjectControllerCharacterMeshFiltered::Reset() {
  // After the base reset both halves are emptied; the saved look is kept for a later revert.
  UpgradeableObjectSlotController::Reset();
  if (meshFilter) meshFilter->SetSharedMesh(nullptr);
  if (meshRenderer) meshRenderer->SetSharedMaterials({});
}

void UpgradeableObjectControllerCharacterMeshFiltered::RevertInitialDetails() {
  // There are three cases: an empty slot gets the saved look, a worn item of the character kind
  // gets its own look back, and a handler of another kind changes nothing.
  if (!activeObjectHandler) {
    if (meshFilter) meshFilter->SetSharedMesh(initialMesh);
    if (meshRenderer) meshRenderer->SetSharedMaterials(initialMaterials);
  } else if (dynamic_cast<UpgradeableObjectHandlerCharacter*>(activeObjectHandler.get())) {
    TakeLook(activeObjectHandler.get());
  }
}

}  // namespace RuzaduVaved
