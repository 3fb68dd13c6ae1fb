/*
 * Component side of a Bullet rigid body. The setters store the value in a field and, while state_
 * exists, notify PhysicsWorld, so a body that is not simulated still keeps its settings. Calls
 * that need the live body go through BodyOf(), which flushes pending changes first; velocity reads
 * fall back to the stored fields when there is none. Pose reads and writes go through the
 * transform, while MovePosition() and MoveRotation() leave a request in state_ for the next step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_detail;

Rigidbody::Rigidbody() = default;
Rigidbody::Rigidbody(const Rigidbody& other) = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { PhysicsWorld::Get().Enable(this); }

void Rigidbody::OnDisable() {
  // Find() rather than Get(), so disabling does nothing when there is no running world.
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Disable(this);
}

namespace {
// The simulated body, with pending collider and mass changes worked out.
btRigidBody* BodyOf(const Rigidbody* rb) {
  if (!rb->state()) return nullptr;
  PhysicsWorld::Get().Flush();
  // Read again because the state is only known to exist before Flush().
  return rb->state() ? rb->state()->body.get() : nullptr;
}
}  // namespace

void Rigidbody::SetMass(float mass) {
  mass_ = mass;
  if (state_) PhysicsWorld::Get().MassChanged(this);
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag;
  if (state_) PhysicsWorld::Get().MassChanged(this);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (state_) PhysicsWorld::Get().MassChanged(this);
}

void Rigidbody::SetUseGravity(bool value) {
  useGravity_ = value;
  if (state_) PhysicsWorld::Get().MassChanged(this);
}

void Rigidbody::SetIsKinematic(bool value) {
  if (isKinematic_ == value) return;
  isKinematic_ = value;
  // The stored velocities are cleared too, so the old motion does not return when the body becomes
  // dynamic again.
  if (value) velocity_ = angularVelocity_ = Vector3::zero();
  if (state_) PhysicsWorld::Get().BodyTypeChanged(this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
  constraints_ = value;
  if (state_) PhysicsWorld::Get().MassChanged(this);
}

void Rigidbody::SetFreezeRotation(bool value) {
  // Only the rotation bits are cleared and set; position constraints stay as they were.
  int k = static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints::FreezeRotation);
  if (value) k |= static_cast<int>(RigidbodyConstraints::FreezeRotation);
  SetConstraints(static_cast<RigidbodyConstraints>(k));
}

Vector3 Rigidbody::velocity() const {
  btRigidBody* b = BodyOf(this);
  return b ? FromBt(b->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 v) {
  // The value is dropped, not stored for later, while the body is kinematic.
  if (isKinematic_) return;
  velocity_ = v;
  if (btRigidBody* b = BodyOf(this)) {
    b->setLinearVelocity(ToBt(v));
    // Bullet does not wake a body when its velocity is set. A zero velocity leaves a sleeping body
    // asleep.
    if (v.sqrMagnitude() > 0.0f) b->activate(true);
  }
}

Vector3 Rigidbody::angularVelocity() const {
  btRigidBody* b = BodyOf(this);
  return b ? FromBt(b->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  if (isKinematic_) return;
  angularVelocity_ = w;
  if (btRigidBody* b = BodyOf(this)) {
    b->setAngularVelocity(ToBt(w));
    if (w.sqrMagnitude() > 0.0f) b->activate(true);
  }
}

Vector3 Rigidbody::centerOfMass() const {
  if (state_) {
    PhysicsWorld::Get().Flush();
    if (state_) return state_->com;
  }
  // Without a simulated body the automatic centre is not computed, so the local origin stands in
  // for it.
  return autoCenterOfMass_ ? Vector3::zero() : centerOfMass_;
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
  autoCenterOfMass_ = false;
  centerOfMass_ = local;
  if (state_) PhysicsWorld::Get().MassChanged(this);
}

void Rigidbody::ResetCenterOfMass() {
  autoCenterOfMass_ = true;
  if (state_) {
    state_->com = Vector3::positiveInfinity();  // differs from any real centre: rebuilt
    PhysicsWorld::Get().MassChanged(this);
  }
}

Vector3 Rigidbody::worldCenterOfMass() const { return transform()->TransformPoint(centerOfMass()); }

Vector3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::SetPosition(Vector3 p) { transform()->SetPosition(p); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::SetRotation(Quaternion q) { transform()->SetRotation(q); }

void Rigidbody::MovePosition(Vector3 p) {
  if (!state_) {
    transform()->SetPosition(p);
    return;
  }
  // Only a request: a second call before the step replaces the first.
  state_->hasMovePosition = true;
  state_->movePosition = p;
}

void Rigidbody::MoveRotation(Quaternion q) {
  if (!state_) {
    transform()->SetRotation(q);
    return;
  }
  state_->hasMoveRotation = true;
  state_->moveRotation = q.normalized();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  btRigidBody* b = BodyOf(this);
  if (!b || isKinematic_) return;
  btVector3 f = ToBt(force);
  // Bullet divides forces and impulses by mass, so the two modes that ignore mass multiply by it
  // first. With mass 2, an acceleration of 3 is applied as a force of 6 and gives 3 again.
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    case ForceMode::Acceleration: b->applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: b->applyCentralImpulse(f * mass_); break;
  }
  b->activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(transform()->TransformDirection(force), mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  btRigidBody* b = BodyOf(this);
  if (!b || isKinematic_) return;
  btVector3 f = ToBt(force);
  // Bullet wants the lever arm from the centre of mass, in world axes, not the world point itself.
  btVector3 rel = ToBt(position) - b->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force: b->applyForce(f, rel); break;
    case ForceMode::Acceleration: b->applyForce(f * mass_, rel); break;
    case ForceMode::Impulse: b->applyImpulse(f, rel); break;
    case ForceMode::VelocityChange: b->applyImpulse(f * mass_, rel); break;
  }
  b->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  btRigidBody* b = BodyOf(this);
  if (!b || isKinematic_) return;
  btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    case ForceMode::Acceleration: {
      // The torque that yields angular acceleration t is the inertia tensor times t. Bullet keeps
      // the inverse tensor, so it is inverted back; the determinant test skips a singular one,
      // which has no inverse.
      const btMatrix3x3& inv = b->getInvInertiaTensorWorld();
      if (std::fabs(inv.determinant()) > 1e-12f) b->applyTorque(inv.inverse() * t);
      break;
    }
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    // Setting the velocity directly bypasses Bullet's angular factor, so it is multiplied in here
    // to keep locked axes from turning.
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor()); break;
  }
  b->activate(true);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
  AddTorque(transform()->TransformDirection(torque), mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (!BodyOf(this) || isKinematic_) return;
  Vector3 com = worldCenterOfMass();
  float distance = Vector3::Distance(com, position);
  if (radius > 0.0f && distance > radius) return;
  // Linear in distance: a force of 100 with radius 10 acts as 60 at distance 4. Distance is
  // measured from the real position, not from the lowered centre used for the direction.
  float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  Vector3 dir = (com - (position - Vector3(0.0f, upwardsModifier, 0.0f))).normalized();
  // A body centred exactly on the push has no direction of its own, so it goes up.
  if (dir == Vector3::zero()) dir = Vector3::up();
  AddForce(dir * (explosionForce * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
  btRigidBody* b = BodyOf(this);
  // A kinematic body is reported as not sleeping whatever its Bullet state, and so is a missing
  // one.
  return b && !isKinematic_ && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  btRigidBody* b = BodyOf(this);
  if (!b || isKinematic_) return;
  // Velocities are zeroed first so that the body does not resume its old motion when woken.
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  b->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  // Passing true forces activation, which Bullet otherwise skips for static and kinematic objects.
  if (btRigidBody* b = BodyOf(this)) b->activate(true);
}

}  // namespace engine
