#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"

namespace engine {
class Camera;
}

namespace RuzaduVaved {

// On the portrait's render camera: stacks the UI camera on it, so that the menus draw over
// the character.
class PortraitCamera : public engine::Behaviour {
 public:
  // The camera of the object tagged "UICamera", looked up on first use.
  engine::Camera* UICamera();
  void UICamera(engine::Camera* camera) { run->uiCamera = camera; }

  // Adds the camera to the render camera's overlay stack (emptied first when `clear`); a camera
  // the stack holds already is not added twice.
  void SetOverlayCamera(engine::Camera* camera, bool clear);

 protected:
  void OnEnable() override;

 private:
  struct Runtime {
    engine::Ref<engine::Camera> renderCamera;
    engine::Ref<engine::Camera> uiCamera;
  };
  engine::Transient<Runtime> run;
};

}  // namespace RuzaduVaved
