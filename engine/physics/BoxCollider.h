/*
 * A box-shaped 3D collider that keeps a local centre and size and supplies the shape, centre and
 * volume that the Collider base asks for.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider& other);
  ~BoxCollider() override;

  Vector3 center() const { return center_; }
  void SetCenter(Vector3 v);
  Vector3 size() const { return size_; }
  void SetSize(Vector3 v);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  Vector3 shapeCenter() const override { return center_; }
  float localVolume() const override;

 private:
  Vector3 center_;
  // Full edge lengths before scaling, not half extents.
  Vector3 size_ = Vector3::one();
};

}  // namespace engine
