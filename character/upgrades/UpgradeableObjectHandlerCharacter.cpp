/*
 * Reads the look of an item off its template's renderers, giving null or an empty list where the
 * renderer or filter is not assigned.
 */
#include "character/upgrades/UpgradeableObjectHandlerCharacter.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace RuzaduVaved::UpgradeSystem {

std::shared_ptr<engine::Mesh> UpgradeableObjectHandlerCharacter::GetMesh() const {
  return skinnedMeshRenderer ? skinnedMeshRenderer->sharedMesh() : nullptr;
}

UpgradeableObjectHandlerCharacter::Materials UpgradeableObjectHandlerCharacter::GetMaterials() const {
  return skinnedMeshRenderer ? skinnedMeshRenderer->sharedMaterials() : Materials();
}

// Not const, because the first read may give the filter a mesh of its own; GetMesh only looks at
// the shared one.
std::shared_ptr<engine::Mesh> UpgradeableObjectHandlerCharacter::GetMeshFromFilter() {
  return meshFilter ? meshFilter->mesh() : nullptr;
}

UpgradeableObjectHandlerCharacter::Materials UpgradeableObjectHandlerCharacter::GetMaterialsFromRenderer() {
  return meshRenderer ? meshRenderer->materials() : Materials();
}

}  // namespace RuzaduVaved::UpgradeSystem
