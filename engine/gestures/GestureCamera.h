#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;

// How the gesture layer turns screen points into the world: through a camera, or without one
// (null) with screen pixels as world x and y, looking along +z (the world of an overlay canvas).
class GestureCamera {
 public:
  // The camera given, else the main camera, else null.
  static const Camera* Resolve(const Camera* camera);
  static Ray ScreenRay(Vector2 screenPoint, const Camera* camera);
  // The point `distance` in front of the camera under the screen point.
  static Vector3 ScreenToWorld(Vector2 screenPoint, float distance, const Camera* camera);
  // The screen point of a world point; z is its distance in front of the camera.
  static Vector3 WorldToScreen(Vector3 worldPoint, const Camera* camera);
};

}  // namespace engine
