#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace RuzaduVaved {

class Vector3Extensions {
 public:
  static engine::Vector2 xy(engine::Vector3 v) { return {v.x, v.y}; }
  static engine::Vector2 xz(engine::Vector3 v) { return {v.x, v.z}; }
  static engine::Vector2 yz(engine::Vector3 v) { return {v.y, v.z}; }
  static engine::Vector2 zy(engine::Vector3 v) { return {v.z, v.y}; }
  static engine::Vector3 x0z(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }
  static engine::Vector3 Abs(engine::Vector3 v);
  // The angle between b - a and +x, negative when b lies below a.
  static float AngleTo(engine::Vector3 a, engine::Vector3 b);
  static bool Approximately(engine::Vector3 a, engine::Vector3 b, float threshold);
  // Each component's floor, or with willRound the nearest integer (halves to even). Values an
  // int cannot hold saturate; NaN gives 0.
  static engine::Vector3Int ToInt(engine::Vector3 v, bool willRound = false);
  // |direction x (v - origin)|: the distance to the line for a unit direction.
  static float DistanceToLine(engine::Vector3 v, engine::Vector3 origin, engine::Vector3 direction);
  static float DistanceToLine(engine::Vector3 v, const engine::Ray& ray) {
    return DistanceToLine(v, ray.origin, ray.direction);
  }
  static engine::Vector3 NearestPointOnLine(engine::Vector3 v, engine::Vector3 origin, engine::Vector3 direction);
  static engine::Vector3 NearestPointOnLine(engine::Vector3 v, const engine::Ray& ray) {
    return NearestPointOnLine(v, ray.origin, ray.direction);
  }
  // A random point on the circle of `radius` around centre in its xy plane.
  static engine::Vector3 GetRandomPositionOnCircle(engine::Vector3 centre, float radius);
  static engine::Vector3 RandomVector3();
  // In front of the camera and inside its viewport (edges included); false without a camera.
  static bool IsVisibleToCamera(engine::Vector3 position, const engine::Camera* camera);
};

}  // namespace RuzaduVaved
