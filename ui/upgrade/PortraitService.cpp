/*
 * Spawns, hands out and destroys one render character, switching its light and camera along with
 * it. InstantiateRenderCharacter drops an earlier copy first, turns the rig on, then keeps the new
 * copy's slot list and layer for later calls. The slot list is a raw pointer tied to the copy, so
 * DestroyRenderCharacter must drop both together.
 */
#include "ui/upgrade/PortraitService.h"

#include "character/models/CharacterBase.h"
#include "character/upgrades/UpgradeableObjectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "ui/upgrade/CharacterUpgradeCameraPinchHandler.h"

namespace RuzaduVaved {

void PortraitService::Initialize() { ControlService(false); }

void PortraitService::ControlService(bool isActive) {
  if (light) light->SetActive(isActive);
  if (renderCamera) renderCamera->gameObject()->SetActive(isActive);
}

// Without a copy the caller gets a shared empty list. It is cleared on each such call because it
// goes out by mutable reference and a caller may have filled it.
PortraitService::Controllers& PortraitService::UpgradeableObjectController() {
  if (!renderCharacter || !upgradeableObjectController) {
    noControllers.clear();
    return noControllers;
  }
  return *upgradeableObjectController;
}

void PortraitService::InstantiateRenderCharacter() {
  if (renderCharacter) DestroyRenderCharacter();
  ControlService(true);
  engine::GameObject* copy = character ? engine::Object::Instantiate(character, transform()) : nullptr;
  CharacterBase* made = copy ? copy->GetComponent<CharacterBase>() : nullptr;
  if (!made) {
    engine::Log::Error("PortraitService: the render character's template has no character at its root");
    // A template without a CharacterBase at its root has still been spawned, so the object is
    // removed before giving up.
    if (copy) engine::Object::Destroy(copy);
    return;
  }
  renderCharacter = made;
  if (renderTransform) copy->transform()->SetLocalPosition(renderTransform->position());
  upgradeableObjectController = &made->UpgradeableObjectControllerCharacters();
  defaultLayerMask = copy->layer();
}

void PortraitService::DestroyRenderCharacter() {
  if (renderCharacter) engine::Object::Destroy(renderCharacter->gameObject());
  renderCharacter = nullptr;
  upgradeableObjectController = nullptr;
  noControllers.clear();
  ControlService(false);
}

void PortraitService::SetAllLayerDefault() {
  for (const auto& controller : UpgradeableObjectController()) {
    if (controller) controller->gameObject()->SetLayer(defaultLayerMask);
  }
}

void PortraitService::SetPinchHandlerCamera(bool isActive) {
  if (cameraPinchHandler) cameraPinchHandler->ActivateCamera(isActive);
}

}  // namespace RuzaduVaved
