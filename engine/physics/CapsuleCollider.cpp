/*
 * Builds a Bullet capsule along the chosen axis from a radius and a total height, and computes its
 * unscaled volume.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

CapsuleCollider::CapsuleCollider(const CapsuleCollider& other) = default;
CapsuleCollider::~CapsuleCollider() = default;

void CapsuleCollider::SetCenter(Vector3 v) {
  center_ = v;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // CreateShape uses the axis as an index into the scale, so it must stay within 0 to 2.
  direction_ = std::clamp(axis, 0, 2);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 scale) const {
  int a = direction_;
  // The two axes across the capsule: for direction 1 they are z and x. The larger scale wins
  // because the caps must stay round.
  float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
  float r = std::max(std::fabs(radius_) * across, 1e-4f);
  float h = std::fabs(height_) * scale[a];
  // Bullet wants the height without the caps: height 2 and radius 0.5 leave 1. A capsule shorter
  // than its diameter becomes a sphere.
  float cylinder = std::max(h - 2.0f * r, 0.0f);
  if (a == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
  if (a == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
  return std::make_unique<btCapsuleShape>(r, cylinder);
}

float CapsuleCollider::localVolume() const {
  float r = std::fabs(radius_);
  float cylinder = std::max(std::fabs(height_) - 2.0f * r, 0.0f);
  // Cylinder plus one full sphere for the two caps: the defaults give about 0.785 + 0.524 = 1.309.
  return Mathf::PI * r * r * cylinder + 4.0f / 3.0f * Mathf::PI * r * r * r;
}

}  // namespace engine
