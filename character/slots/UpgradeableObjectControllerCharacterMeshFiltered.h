#pragma once

#include <memory>
#include <vector>

#include "character/slots/UpgradeableObjectSlotController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace RuzaduVaved {

// A slot drawn by a rigid mesh of the character (a hat on the head, a watch on the wrist): it
// shows an item by giving that mesh filter and renderer the template's mesh and materials.
class UpgradeableObjectControllerCharacterMeshFiltered : public UpgradeSystem::UpgradeableObjectSlotController {
 public:
  using Handler = UpgradeSystem::UpgradeableObjectHandler;
  using Materials = std::vector<std::shared_ptr<engine::Material>>;

  engine::Ref<engine::MeshFilter> meshFilter;
  engine::Ref<engine::MeshRenderer> meshRenderer;

  void SaveInitialDetails() override;
  void RevertInitialDetails() override;
  Handler* InstantiateActiveObject() override;
  Handler* InstantiatePreviewObject(std::string objectID, bool isInstant) override;
  void Reset() override;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void TakeLook(Handler* handler);

  std::shared_ptr<engine::Mesh> initialMesh;
  Materials initialMaterials;
};

}  // namespace RuzaduVaved
