/*
 * Turns a local size into a Bullet box; the setters store their value and then report the change
 * through ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/Shapes.h"

namespace engine {

BoxCollider::BoxCollider(const BoxCollider& other) = default;
BoxCollider::~BoxCollider() = default;

void BoxCollider::SetCenter(Vector3 v) {
  center_ = v;
  ShapeChanged();
}

void BoxCollider::SetSize(Vector3 v) {
  size_ = v;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) const {
  // Half extents: size 2 at scale 3 gives 3. The signs are dropped below, so a mirrored scale
  // still yields a valid box.
  Vector3 s = Vector3::Scale(size_, scale) * 0.5f;
  return physics_detail::MakeBox({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

float BoxCollider::localVolume() const { return std::fabs(size_.x * size_.y * size_.z); }

}  // namespace engine
