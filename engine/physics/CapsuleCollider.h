/*
 * A 3D collider that holds the measures of a capsule in local units and hands the Collider base
 * its shape, centre and volume.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along a local axis (direction 0 = x, 1 = y, 2 = z); height includes both caps.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(const CapsuleCollider& other);
  ~CapsuleCollider() override;

  Vector3 center() const { return center_; }
  void SetCenter(Vector3 v);
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  int direction() const { return direction_; }
  // Out-of-range values are clamped, so 5 selects z.
  void SetDirection(int axis);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  Vector3 shapeCenter() const override { return center_; }
  float localVolume() const override;

 private:
  Vector3 center_;
  // The sign is ignored when the shape and volume are computed; the same holds for the height.
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
