#include "character/team/OutfitControllerBase.h"

#include "character/team/TeamUniformManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace RuzaduVaved {

TeamUniformManager* OutfitControllerBase::Manager() {
  if (!manager) {
    engine::Transform* root = transform()->root();
    manager = root->GetComponent<TeamUniformManager>();
    if (!manager) manager = engine::Object::FindObjectOfType<TeamUniformManager>();
  }
  return manager.get();
}

engine::SkinnedMeshRenderer* OutfitControllerBase::SkinnedRenderer() {
  if (!skinnedRenderer) skinnedRenderer = GetComponent<engine::SkinnedMeshRenderer>();
  return skinnedRenderer.get();
}

engine::MeshRenderer* OutfitControllerBase::Renderer() {
  if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
  return meshRenderer.get();
}

engine::MeshFilter* OutfitControllerBase::Filter() {
  if (!meshFilter) meshFilter = GetComponent<engine::MeshFilter>();
  return meshFilter.get();
}

}  // namespace RuzaduVaved
