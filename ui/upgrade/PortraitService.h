#pragma once

#include <string_view>
#include <vector>

#include "core/registry/BaseService.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "ui/menus/IPortraitService.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace RuzaduVaved::UpgradeSystem {
class UpgradeableObjectController;
}

namespace RuzaduVaved {

class CharacterBase;
class CharacterUpgradeCameraPinchHandler;

// The upgrade view's copy of the player character, drawn by a camera and light of its own: the
// copy is made before the view opens and goes when it closes, and the rig is on only meanwhile.
// At most one copy lives; making another replaces it.
class PortraitService : public BaseService<PortraitService>, public MenuSystem::IPortraitService {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.PortraitService";
  using Controllers = std::vector<engine::Ref<UpgradeSystem::UpgradeableObjectController>>;

  // Editor data.
  engine::Ref<engine::GameObject> light;
  engine::Ref<engine::Camera> renderCamera;
  engine::Ref<CharacterUpgradeCameraPinchHandler> cameraPinchHandler;
  // The render character's template: a character at its root.
  engine::Prefab character;
  engine::Ref<engine::Transform> renderTransform;

  CharacterBase* RenderCharacter() const { return renderCharacter.get(); }
  engine::Camera* RenderCamera() const { return renderCamera.get(); }
  CharacterUpgradeCameraPinchHandler* CameraPinchHandler() const { return cameraPinchHandler.get(); }
  // The copy's own slot list (the upgrade menu reorders it in place); empty without a copy.
  Controllers& UpgradeableObjectController();
  int DefaultLayerMask() const { return defaultLayerMask; }

  void Initialize() override;
  void ControlService(bool isActive);
  void InstantiateRenderCharacter() override;
  void DestroyRenderCharacter() override;
  // Puts every listed slot's object back on the copy's layer.
  void SetAllLayerDefault();
  void SetPinchHandlerCamera(bool isActive);

 private:
  engine::Ref<CharacterBase> renderCharacter;
  Controllers* upgradeableObjectController = nullptr;
  Controllers noControllers;
  int defaultLayerMask = 0;
};

}  // namespace RuzaduVaved
