/*
 * Turns screen points into rays, meets them with a rectangle's plane and moves the hit into local
 * space, where containment is a plain rectangle test. The world, local and containment functions
 * build on one another, so a miss in the first ends the others with false. The opposite direction
 * projects world corners to the screen for a bounding box.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint, Vector3& origin,
                                            Vector3& direction) {
  if (camera) {
    Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    origin = ray.origin;
    direction = ray.direction;
    return;
  }
  // Starts far back so that canvas planes at ordinary depths lie in front of the ray.
  origin = {screenPoint.x, screenPoint.y, -1.0e6f};
  direction = Vector3::forward();
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  if (!rect) return false;
  Vector3 origin, direction;
  ScreenPointToRay(camera, screenPoint, origin, direction);
  Vector3 normal = rect->rotation() * Vector3::back();
  float denom = Vector3::Dot(direction, normal);
  if (std::fabs(denom) < 1e-8f) return false;
  // For an unrotated rectangle at z 0 and no camera, denom is -1 and the product -1000000, so t is
  // 1000000 and the hit keeps the screen point's x and y.
  float t = Vector3::Dot(rect->position() - origin, normal) / denom;
  if (t < 0.0f) return false;
  worldPoint = origin + direction * t;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  Vector3 world;
  // Also turns away a null rect, so the call below has one to work on.
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  Vector3 local = rect->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  Vector3 p = camera->WorldToScreenPoint(worldPoint);
  return {p.x, p.y};
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect, const Camera* camera) {
  Vector3 corners[4];
  rect->GetWorldCorners(corners);
  // Starts from a real corner; the other three are needed too, as rotation can make them the
  // outermost.
  Vector2 mn = WorldToScreenPoint(camera, corners[0]);
  Vector2 mx = mn;
  for (int i = 1; i < 4; ++i) {
    Vector2 p = WorldToScreenPoint(camera, corners[i]);
    mn = Vector2::Min(mn, p);
    mx = Vector2::Max(mx, p);
  }
  return Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
}

}  // namespace engine
