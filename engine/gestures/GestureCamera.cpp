/*
 * Converts between screen and world points through a camera, falling back to pixel coordinates
 * when it is null. The conversions don't look up the main camera themselves; a caller that wants
 * it calls Resolve() first.
 */
#include "engine/gestures/GestureCamera.h"

#include "engine/render/Camera.h"

namespace engine {

const Camera* GestureCamera::Resolve(const Camera* camera) { return camera ? camera : Camera::main(); }

Ray GestureCamera::ScreenRay(Vector2 screenPoint, const Camera* camera) {
  if (const Camera* c = camera) return c->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
  return Ray({screenPoint.x, screenPoint.y, 0.0f}, Vector3::forward());
}

Vector3 GestureCamera::ScreenToWorld(Vector2 screenPoint, float distance, const Camera* camera) {
  if (const Camera* c = camera) return c->ScreenToWorldPoint({screenPoint.x, screenPoint.y, distance});
  // Without a camera the distance simply becomes z, so WorldToScreen() with null gives the same
  // three numbers back.
  return {screenPoint.x, screenPoint.y, distance};
}

Vector3 GestureCamera::WorldToScreen(Vector3 worldPoint, const Camera* camera) {
  if (const Camera* c = camera) return c->WorldToScreenPoint(worldPoint);
  return worldPoint;
}

}  // namespace engine
