#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Detached.h"
#include "engine/physics/PhysicMaterial.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
namespace physics_detail {
struct ColliderState;
}

// A shape in the 3D world. It belongs to the nearest enabled Rigidbody on its object or above
// it; without one it is static. A trigger reports overlaps instead of pushing back.
class Collider : public Behaviour {
 public:
  Collider();
  Collider(const Collider& other);
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value);
  const PhysicMaterial& material() const { return material_; }
  void SetMaterial(const PhysicMaterial& material) { material_ = material; }

  // The body this collider moves with, or null.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the collider (empty at the object's position while it is off).
  Bounds bounds() const;

  physics_detail::ColliderState* state() const { return state_.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // The shape at the given world scale, in the collider's own frame (see shapeCenter).
  virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const = 0;
  // Centre of the shape in the object's local space and its extra rotation in that space.
  virtual Vector3 shapeCenter() const { return Vector3::zero(); }
  virtual Quaternion shapeRotation() const { return Quaternion::identity(); }
  // Unscaled volume, for the automatic centre of mass.
  virtual float localVolume() const = 0;
  // The shape differs on a dynamic body (a concave mesh becomes its hull).
  virtual bool dependsOnBodyType() const { return false; }
  // The source of the shape changed since it was built.
  virtual bool shapeOutdated() const { return false; }
  // The shape must be built again (a size or centre setter ran).
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  bool isTrigger_ = false;
  PhysicMaterial material_;
  Detached<physics_detail::ColliderState> state_;
};

}  // namespace engine
