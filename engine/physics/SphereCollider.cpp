/*
 * Turns a centre and radius into a Bullet sphere and a volume; both setters store their value
 * before reporting the shape change.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

SphereCollider::SphereCollider(const SphereCollider& other) = default;
SphereCollider::~SphereCollider() = default;

void SphereCollider::SetCenter(Vector3 v) {
  center_ = v;
  ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale) const {
  float s = std::max({scale.x, scale.y, scale.z});
  // Radius 0.5 at scale (1, 2, 3) gives 1.5; the floor keeps a zero radius from making an empty
  // sphere.
  return std::make_unique<btSphereShape>(std::max(std::fabs(radius_) * s, 1e-4f));
}

float SphereCollider::localVolume() const {
  float r = std::fabs(radius_);
  return 4.0f / 3.0f * Mathf::PI * r * r * r;
}

}  // namespace engine
