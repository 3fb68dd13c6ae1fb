#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere; on a scaled object its radius follows the largest scale axis.
class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  SphereCollider(const SphereCollider& other);
  ~SphereCollider() override;

  Vector3 center() const { return center_; }
  void SetCenter(Vector3 v);
  float radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  Vector3 shapeCenter() const override { return center_; }
  float localVolume() const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace engine
