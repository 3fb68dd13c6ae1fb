#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Detached.h"

class b2Body;
class b2Shape;
struct b2Transform;

namespace engine {

class Rigidbody2D;
namespace physics_detail {
struct Collider2DState;
}

// A shape in the 2D world (the x-y plane, 1 unit = 1 m). It belongs to the nearest enabled
// Rigidbody2D on its object or above it; without one it is static.
class Collider2D : public Behaviour {
 public:
  Collider2D();
  Collider2D(const Collider2D& other);
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value);
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 v);

  Rigidbody2D* attachedRigidbody() const;
  // World box around the collider (depth zero).
  Bounds bounds() const;
  bool OverlapPoint(Vector2 point) const;

  physics_detail::Collider2DState* state() const { return state_.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void ShapeChanged();
  // Adds the collider's fixtures to `body`: points are scaled by `scale` and placed by `frame`
  // (the collider's pose in the body).
  virtual void AddShapes(b2Body& body, const b2Transform& frame, Vector2 scale) = 0;
  // For AddShapes: one fixture of this collider.
  void AddFixture(b2Body& body, const b2Shape& shape);

 private:
  friend class Physics2DWorld;
  bool isTrigger_ = false;
  Vector2 offset_;
  Detached<physics_detail::Collider2DState> state_;
};

}  // namespace engine
