#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Detached.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

namespace physics_detail {
struct BodyState;
}

// A simulated body in the 3D world, made of the colliders on its object and on children that
// have no body of their own. Dynamic bodies write their pose to the transform after each fixed
// step (no interpolation); kinematic bodies follow their transform, or MovePosition/MoveRotation.
class Rigidbody : public Behaviour {
 public:
  Rigidbody();
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool value);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool value);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints value);
  bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints::FreezeRotation); }
  void SetFreezeRotation(bool value);

  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  // Radians per second, world axes.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 w);

  // Centre of mass in the object's local space; automatic (from the colliders) until set.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(Vector3 local);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;

  // The body's pose in the simulation (the transform's after each step).
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  // Moves the body to the pose at the next fixed step; a kinematic body sweeps there and pushes
  // what it meets.
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion q);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // A push away from `position` that falls off linearly to zero at `radius` (radius 0: no
  // falloff). The direction is taken from a centre `upwardsModifier` below `position`, which
  // lifts what it pushes.
  void AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  physics_detail::BodyState* state() const { return state_.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  bool autoCenterOfMass_ = true;
  Vector3 centerOfMass_;
  // Kept while there is no simulated body (inactive object), applied when there is one.
  Vector3 velocity_;
  Vector3 angularVelocity_;
  Detached<physics_detail::BodyState> state_;
};

}  // namespace engine
