/*
 * Converts between viewport, screen, world and canvas positions, and answers visibility questions
 * through the transform and vector helpers. The perspective helpers build on each other: a screen
 * point becomes a viewport point, then a pair of angles, then a point in the camera's local space
 * that its transform takes to the world.
 */
#include "core/utilities/CameraExtensions.h"

#include <cmath>

#include "core/utilities/TransformExtensions.h"
#include "core/utilities/Vector3Extensions.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace RuzaduVaved {

using engine::Camera;
using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

bool CameraExtensions::CanSee(const Camera* camera, const engine::Transform* t) {
  return TransformExtensions::IsVisibleToCamera(t, camera);
}

bool CameraExtensions::CanSee(const Camera* camera, Vector3 position) {
  return Vector3Extensions::IsVisibleToCamera(position, camera);
}

Vector2 CameraExtensions::ViewportPointToAngle(const Camera& camera, Vector2 viewportPoint) {
  // Half the vertical field of view. A viewport coordinate of 0..1 is mapped to -1..1 around the
  // centre, and only x is widened by the aspect. At 60 degrees, y = 1 gives 30 degrees, about
  // 0.524 radians.
  float tanHalf = std::tan(camera.fieldOfView() * Mathf::Deg2Rad / 2.0f);
  return {std::atan((viewportPoint.x - 0.5f) * 2.0f * camera.aspect() * tanHalf),
          std::atan((viewportPoint.y - 0.5f) * 2.0f * tanHalf)};
}

Vector3 CameraExtensions::ViewportToWorldPlanePoint(const Camera& camera, float zDepth, Vector2 viewportPoint) {
  Vector2 angles = ViewportPointToAngle(camera, viewportPoint);
  // The depth is measured along the camera's forward axis, not along the ray. At a 90 degree field
  // of view, depth 10 and y = 1 give a local y of 10.
  Vector3 local(std::tan(angles.x) * zDepth, std::tan(angles.y) * zDepth, zDepth);
  return camera.transform()->TransformPoint(local);
}

Vector3 CameraExtensions::ScreenToWorldPlanePoint(const Camera& camera, float zDepth, Vector2 screenPoint) {
  const Camera* main = Camera::main();
  // The main camera only turns pixels into viewport coordinates; the field of view and transform
  // used afterwards are those of the given camera.
  Vector3 viewport = (main ? *main : camera).ScreenToViewportPoint({screenPoint.x, screenPoint.y, 0.0f});
  return ViewportToWorldPlanePoint(camera, zDepth, {viewport.x, viewport.y});
}

float CameraExtensions::AngleProportion(float angle, float proportion) {
  // Scales the tangent, not the angle: 45 degrees with 0.5 gives about 26.6, not 22.5.
  return std::atan(std::tan(angle * Mathf::Deg2Rad) * proportion) * Mathf::Rad2Deg;
}

float CameraExtensions::CameraToPointDepth(const Camera& camera, Vector3 point) {
  return camera.transform()->InverseTransformPoint(point).z;
}

Vector3 CameraExtensions::WorldToScreenSpace(const Camera& camera, const engine::Canvas& canvas,
                                             Vector3 worldPosition) {
  Vector3 screen = camera.WorldToScreenPoint(worldPosition);
  engine::RectTransform* rect = canvas.rectTransform();
  Vector2 local;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y}, canvas.worldCamera(),
                                                                   local);
  return rect->TransformPoint({local.x, local.y, 0.0f});
}

Vector2 CameraExtensions::WorldToCanvas(const engine::Canvas& canvas, Vector3 worldPosition, const Camera* camera) {
  if (!camera) camera = Camera::main();
  if (!camera) return Vector2::zero();
  Vector3 v = camera->WorldToViewportPoint(worldPosition);
  Vector2 s = canvas.rectTransform()->rect().size();
  // Viewport 0..1 is scaled to the canvas size and shifted by half of it: 0.75 on a canvas 800
  // wide gives 600 - 400 = 200.
  return {v.x * s.x - s.x / 2.0f, v.y * s.y - s.y / 2.0f};
}

Vector2 CameraExtensions::WorldToRootCanvas(const engine::Canvas& canvas, Vector3 worldPosition, const Camera* camera) {
  return WorldToCanvas(*canvas.rootCanvas(), worldPosition, camera);
}

}  // namespace RuzaduVaved
