#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle; on a scaled object its radius follows the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  CircleCollider2D(const CircleCollider2D& other);
  ~CircleCollider2D() override;

  float radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  void AddShapes(b2Body& body, const b2Transform& frame, Vector2 scale) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
