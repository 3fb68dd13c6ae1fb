/*
 * Hands the canvas its camera on waking, from the camera service if there is one, else from the
 * tagged object.
 */
#include "ui/home/CanvasCameraHandler.h"

#include "core/cameras/CameraService.h"
#include "core/registry/Zorvik.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace RuzaduVaved {

engine::Canvas* CanvasCameraHandler::Canvas() {
  if (!canvas) canvas = GetComponent<engine::Canvas>();
  return canvas.get();
}

// While the cache is empty each call searches again; the result is null if no tagged object is
// found or it has no camera.
engine::Camera* CanvasCameraHandler::UICamera() {
  if (!uiCamera) {
    if (engine::GameObject* tagged = engine::GameObject::FindWithTag("UICamera")) {
      uiCamera = tagged->GetComponent<engine::Camera>();
    }
  }
  return uiCamera.get();
}

void CanvasCameraHandler::Awake() {
  engine::Canvas* own = Canvas();
  if (!own) return;
  if (Zorvik::HasService<CameraSystem::CameraService>()) {
    own->SetWorldCamera(Zorvik::GetService<CameraSystem::CameraService>()->UICamera());
  } else {
    own->SetWorldCamera(UICamera());
  }
}

}  // namespace RuzaduVaved
