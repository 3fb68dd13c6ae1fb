/*
 * A rectangular 2D collider that adds a size to the offset and trigger state kept by Collider2D.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  BoxCollider2D(const BoxCollider2D& other);
  ~BoxCollider2D() override;

  Vector2 size() const { return size_; }
  void SetSize(Vector2 v);

 protected:
  void AddShapes(b2Body& body, const b2Transform& frame, Vector2 scale) override;

 private:
  // Full width and height before scaling; AddShapes halves them.
  Vector2 size_ = Vector2::one();
};

}  // namespace engine
