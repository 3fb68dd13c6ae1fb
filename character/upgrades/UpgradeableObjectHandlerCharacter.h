#pragma once

#include <memory>
#include <vector>

#include "character/upgrades/UpgradeableObjectHandler.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace RuzaduVaved::UpgradeSystem {

// An item template whose look a slot takes onto the character: its meshes, materials and the
// material slot the item lights up.
class UpgradeableObjectHandlerCharacter : public UpgradeableObjectHandler {
 public:
  using Materials = std::vector<std::shared_ptr<engine::Material>>;

  // Editor data; any may be missing.
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::MeshFilter> meshFilter;
  int selectedMaterialNumber = 0;

  std::shared_ptr<engine::Mesh> GetMesh() const;
  Materials GetMaterials() const;
  // The per-object mesh and materials (made on first read), not the shared ones.
  std::shared_ptr<engine::Mesh> GetMeshFromFilter();
  Materials GetMaterialsFromRenderer();
  int GetSelectedMaterialNumber() const { return selectedMaterialNumber; }
};

}  // namespace RuzaduVaved::UpgradeSystem
