/*
 * Finds the UI camera by its tag and adds it to the overlay stack of the camera on its own object
 * when enabled.
 */
#include "ui/upgrade/PortraitCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace RuzaduVaved {

engine::Camera* PortraitCamera::UICamera() {
  if (!run->uiCamera) {
    if (engine::GameObject* tagged = engine::GameObject::FindWithTag("UICamera")) run->uiCamera = tagged->GetComponent<engine::Camera>();
  }
  return run->uiCamera.get();
}

void PortraitCamera::OnEnable() {
  // Must be set before SetOverlayCamera, which does nothing while renderCamera is null.
  run->renderCamera = GetComponent<engine::Camera>();
  SetOverlayCamera(UICamera(), false);
}

void PortraitCamera::SetOverlayCamera(engine::Camera* camera, bool clear) {
  if (!run->renderCamera) return;
  if (clear) run->renderCamera->ClearOverlayCameras();
  if (camera) run->renderCamera->AddOverlayCamera(camera);
}

}  // namespace RuzaduVaved
