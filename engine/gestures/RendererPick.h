#pragma once

#include "engine/core/LayerMask.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class GameObject;

// The 3D search under a screen point when no picker is set: the nearest mesh drawn by an
// enabled renderer on a layer of the mask, hit by the camera's ray (null: as GestureCamera).
class RendererPick {
 public:
  static GameObject* Pick(Vector2 screenPoint, LayerMask mask, const Camera* camera);
};

}  // namespace engine
