#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gestures/FingerFilter.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;

// Moves its object with its fingers (their centre) every frame, then applies the object's axis
// constraints. In screen mode the object keeps its distance from the camera and stays under
// the fingers; in plane mode it slides on the world plane through it with `planeNormal`,
// following where the fingers' rays meet that plane.
class DragTranslate : public Behaviour {
 public:
  enum class Mode { Screen, Plane };

  FingerFilter use;
  Mode mode = Mode::Screen;
  // The camera to drag through. When unset: for an object on a canvas the canvas's event camera
  // (none for an overlay, whose world is screen pixels), else the main camera (see GestureCamera).
  Ref<Camera> camera;
  Vector3 planeNormal = Vector3::up();

  // Moves the object as a finger going from one screen point to another would.
  void Translate(Vector2 fromScreen, Vector2 toScreen);

 protected:
  void OnCloned(const CloneMap& map) override;
  void OnEnable() override;
  void Update() override;
};

}  // namespace engine
