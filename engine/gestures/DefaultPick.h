#pragma once

#include "engine/core/LayerMask.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class GameObject;

// The searches under a screen point that Gestures::Pick makes when no picker is set: the nearest
// 3D collider on the camera's ray, the 2D collider where that ray meets the plane z = 0 (the
// camera null as GestureCamera reads it), and the front-most UI object of the current event
// system on a layer of the mask.
class DefaultPick {
 public:
  static GameObject* World3D(Vector2 screenPoint, LayerMask mask, const Camera* camera);
  static GameObject* World2D(Vector2 screenPoint, LayerMask mask, const Camera* camera);
  static GameObject* Ui(Vector2 screenPoint, LayerMask mask);
};

}  // namespace engine
