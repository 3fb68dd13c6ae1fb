/*
 * Records a moving object's path as timed points, oldest at the front, which LateUpdate expires
 * and extends and the getters read.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  points_.clear();
}

void TrailRenderer::LateUpdate() {
  double now = Time::timeAsDouble();
  while (!points_.empty() && now - points_.front().time > time_) points_.pop_front();
  // Expiry has already run, so a trail that stopped emitting still shrinks away.
  if (!emitting_) return;
  Vector3 here = transform()->position();
  // The newest point follows the object until it has moved far enough to fix it.
  if (points_.size() >= 2 && Vector3::Distance(points_[points_.size() - 2].position, here) < minVertexDistance_) {
    // With a minimum of 0.1 and the previous point at x = 0, the newest one slides along to 0.09;
    // at 0.12 it stays there and a new point is pushed.
    points_.back() = {here, now};
    return;
  }
  // An object at rest refreshes its newest point instead of stacking equal ones.
  if (!points_.empty() && points_.back().position == here) {
    points_.back().time = now;
    return;
  }
  points_.push_back({here, now});
}

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::Error("TrailRenderer.GetPosition: index " + std::to_string(index) + " out of range");
    return Vector3::zero();
  }
  return points_[index].position;
}

float TrailRenderer::GetAge(int index) const {
  if (index < 0 || index >= positionCount()) return 0.0f;
  return static_cast<float>(Time::timeAsDouble() - points_[index].time);
}

Bounds TrailRenderer::localBounds() const {
  std::vector<Vector3> world;
  world.reserve(points_.size());
  for (const Point& p : points_) world.push_back(p.position);
  return LocalBoxAround(world);
}

}  // namespace engine
