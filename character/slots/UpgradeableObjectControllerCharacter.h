#pragma once

#include <memory>
#include <vector>

#include "character/slots/UpgradeableObjectSlotController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace RuzaduVaved::UpgradeSystem {

// A slot drawn by one of the character's skinned meshes (the body): it shows an item by giving
// that renderer the template's shared mesh and materials.
class UpgradeableObjectControllerCharacter : public UpgradeableObjectSlotController {
 public:
  using Materials = std::vector<std::shared_ptr<engine::Material>>;

  engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
  bool getRandomUpgradeableObject = false;

  void SaveInitialDetails() override;
  void RevertInitialDetails() override;
  UpgradeableObjectHandler* InstantiateActiveObject() override;
  UpgradeableObjectHandler* InstantiatePreviewObject(std::string objectID, bool isInstant) override;
  void Reset() override;
  // Upgrades to a random item of the category.
  void SetRandomUpgradeableObject();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // This slot also leaves the service whenever it is disabled.
  void OnDisable() override;

 private:
  void TakeLook(UpgradeableObjectHandler* handler);

  std::shared_ptr<engine::Mesh> initialMesh;
  Materials initialMaterials;
};

}  // namespace RuzaduVaved::UpgradeSystem
