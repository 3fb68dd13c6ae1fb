#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Canvas;
class Transform;
}  // namespace engine

namespace RuzaduVaved {

// Camera and canvas conversions. Angles of the view-angle helpers are in radians unless named.
class CameraExtensions {
 public:
  // Whether the camera sees the position (or the transform's world position); false without
  // either.
  static bool CanSee(const engine::Camera* camera, const engine::Transform* t);
  static bool CanSee(const engine::Camera* camera, engine::Vector3 position);

  // The horizontal and vertical angles, in radians, of the ray through a viewport point.
  static engine::Vector2 ViewportPointToAngle(const engine::Camera& camera, engine::Vector2 viewportPoint);
  // The world point `zDepth` in front of the camera along the ray through a viewport point.
  static engine::Vector3 ViewportToWorldPlanePoint(const engine::Camera& camera, float zDepth,
                                                   engine::Vector2 viewportPoint);
  // The screen point is read through the scene's main camera (this camera when there is none).
  static engine::Vector3 ScreenToWorldPlanePoint(const engine::Camera& camera, float zDepth,
                                                 engine::Vector2 screenPoint);
  // atan(tan(angle) * proportion), in degrees: an angle of view scaled by an aspect proportion.
  static float AngleProportion(float angle, float proportion);
  // The point's z in the camera's local space.
  static float CameraToPointDepth(const engine::Camera& camera, engine::Vector3 point);

  // The world point of the canvas, at its local z 0, that shows over `worldPosition` as the
  // camera sees it.
  static engine::Vector3 WorldToScreenSpace(const engine::Camera& camera, const engine::Canvas& canvas,
                                            engine::Vector3 worldPosition);
  // The position relative to the canvas centre, in canvas units, over `worldPosition` as the
  // camera (the main camera when none) sees it; zero when there is no camera at all.
  static engine::Vector2 WorldToCanvas(const engine::Canvas& canvas, engine::Vector3 worldPosition,
                                       const engine::Camera* camera = nullptr);
  static engine::Vector2 WorldToRootCanvas(const engine::Canvas& canvas, engine::Vector3 worldPosition,
                                           const engine::Camera* camera = nullptr);
};

}  // namespace RuzaduVaved
