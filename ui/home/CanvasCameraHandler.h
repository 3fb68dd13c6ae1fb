#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace RuzaduVaved {

// Gives its object's screen-space canvas the UI camera when it is created.
class CanvasCameraHandler : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.CanvasCameraHandler";

  // The canvas on its object, on first use.
  engine::Canvas* Canvas();
  // The cached camera while it lives, else the camera of the object tagged "UICamera".
  engine::Camera* UICamera();

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Camera> uiCamera;
};

}  // namespace RuzaduVaved
