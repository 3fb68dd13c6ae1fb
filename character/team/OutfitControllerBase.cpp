/*
 * Gives uniform parts their manager and render components, looked up on first use and then kept in
 * the part's runtime state. A lookup that finds nothing is repeated on the next call, and callers
 * have to handle null.
 */
#include "character/team/OutfitControllerBase.h"

#include "character/team/TeamUniformManager.h"
#include "character/upgrades/UpgradeableObjectController.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace RuzaduVaved {

TeamUniformManager* OutfitControllerBase::Manager() {
  if (!run->manager) {
    engine::Transform* root = transform()->root();
    // The root's own manager goes first, so a character that carries one is not dressed by another
    // found in the scene.
    run->manager = root->GetComponent<TeamUniformManager>();
    if (!run->manager) run->manager = engine::Object::FindObjectOfType<TeamUniformManager>();
  }
  return run->manager.get();
}

void OutfitControllerBase::ControlUgpradeableObjectActivation(bool isActive) {
  // The slot is optional; a part without one ignores the call.
  if (auto* slot = GetComponent<UpgradeSystem::UpgradeableObjectController>()) slot->IsActive(isActive);
}

engine::SkinnedMeshRenderer* OutfitControllerBase::SkinnedRenderer() {
  if (!run->skinnedRenderer) run->skinnedRenderer = GetComponent<engine::SkinnedMeshRenderer>();
  return run->skinnedRenderer.get();
}

engine::MeshRenderer* OutfitControllerBase::Renderer() {
  if (!run->meshRenderer) run->meshRenderer = GetComponent<engine::MeshRenderer>();
  return run->meshRenderer.get();
}

engine::MeshFilter* OutfitControllerBase::Filter() {
  if (!run->meshFilter) run->meshFilter = GetComponent<engine::MeshFilter>();
  return run->meshFilter.get();
}

}  // namespace RuzaduVaved
