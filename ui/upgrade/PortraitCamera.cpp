#include "ui/upgrade/PortraitCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace RuzaduVaved {

engine::Camera* PortraitCamera::UICamera() {
  if (!uiCamera) {
    if (engine::GameObject* tagged = engine::GameObject::FindWithTag("UICamera")) uiCamera = tagged->GetComponent<engine::Camera>();
  }
  return uiCamera.get();
}

void PortraitCamera::OnEnable() {
  renderCamera = GetComponent<engine::Camera>();
  SetOverlayCamera(UICamera(), false);
}

void PortraitCamera::SetOverlayCamera(engine::Camera* camera, bool clear) {
  if (!renderCamera) return;
  if (clear) renderCamera->ClearOverlayCameras();
  if (camera) renderCamera->AddOverlayCamera(camera);
}

}  // namespace RuzaduVaved
