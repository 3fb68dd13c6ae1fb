/*
 * Component side of a Box2D body. The setters store their value and report it through Changed(),
 * which does nothing until the body has a state. Live reads, velocity writes and forces go through
 * BodyOf(), which flushes the world's pending changes first. Angles and angular velocities are in
 * degrees here and in radians in Box2D, so they are converted at each crossing.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2DState.h"
#include "engine/physics/Physics2DWorld.h"

namespace engine {

using namespace physics_detail;

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other) = default;
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() { Physics2DWorld::Get().Enable(this); }

void Rigidbody2D::OnDisable() {
  if (Physics2DWorld* w = Physics2DWorld::Find()) w->Disable(this);
}

namespace {
b2Body* BodyOf(const Rigidbody2D* rb) {
  if (!rb->state()) return nullptr;
  Physics2DWorld::Get().Flush();
  // The state is looked up again after Flush() instead of relying on the earlier check.
  return rb->state() ? rb->state()->body : nullptr;
}
void Changed(Rigidbody2D* rb) {
  if (rb->state()) Physics2DWorld::Get().BodyChanged(rb);
}
}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (bodyType_ == type) return;
  bodyType_ = type;
  // Kinematic as well as static bodies lose their stored velocity, so a later switch to dynamic
  // does not bring it back.
  if (type != RigidbodyType2D::Dynamic) {
    velocity_ = Vector2::zero();
    angularVelocity_ = 0.0f;
  }
  Changed(this);
}

void Rigidbody2D::SetSimulated(bool value) {
  simulated_ = value;
  Changed(this);
}

void Rigidbody2D::SetMass(float mass) {
  mass_ = mass;
  Changed(this);
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = drag;
  Changed(this);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  Changed(this);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  Changed(this);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
  freezeRotation_ = value;
  Changed(this);
}

Vector2 Rigidbody2D::position() const { return Vector2(transform()->position()); }

// The transform's z is kept, since the 2D simulation has no depth.
void Rigidbody2D::SetPosition(Vector2 p) { transform()->SetPosition({p.x, p.y, transform()->position().z}); }

float Rigidbody2D::rotation() const {
  b2Body* b = BodyOf(this);
  // Box2D's angle is not wrapped, so a body that has turned once and a quarter reads 450, not 90.
  return b ? b->GetAngle() * Mathf::Rad2Deg : transform()->eulerAngles().z;
}

void Rigidbody2D::SetRotation(float degrees) { transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees)); }

Vector2 Rigidbody2D::velocity() const {
  b2Body* b = BodyOf(this);
  return b ? FromB2(b->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  velocity_ = v;
  // Box2D wakes the body itself for a nonzero velocity and ignores the call on a static body.
  if (b2Body* b = BodyOf(this)) b->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
  b2Body* b = BodyOf(this);
  return b ? b->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  // 180 degrees per second reaches Box2D as about 3.14 radians per second.
  if (b2Body* b = BodyOf(this)) b->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::MovePosition(Vector2 p) {
  if (!state_) {
    SetPosition(p);
    return;
  }
  // Held for the step; a later call before it overwrites the target. Without a state the transform
  // is moved at once.
  state_->hasMovePosition = true;
  state_->movePosition = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!state_) {
    SetRotation(degrees);
    return;
  }
  state_->hasMoveRotation = true;
  state_->moveRotation = degrees;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  b2Body* b = BodyOf(this);
  // No body type check is needed: Box2D ignores forces and impulses on bodies that are not
  // dynamic. The true argument wakes a sleeping body.
  if (!b) return;
  if (mode == ForceMode2D::Force) {
    b->ApplyForceToCenter(ToB2(force), true);
  } else {
    b->ApplyLinearImpulseToCenter(ToB2(force), true);
  }
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
  b2Body* b = BodyOf(this);
  if (!b) return;
  if (mode == ForceMode2D::Force) {
    // Box2D takes the world point itself and works out the lever arm, so a push off centre also
    // turns the body.
    b->ApplyForce(ToB2(force), ToB2(position), true);
  } else {
    b->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  b2Body* b = BodyOf(this);
  if (!b) return;
  if (mode == ForceMode2D::Force) {
    b->ApplyTorque(torque, true);
  } else {
    b->ApplyAngularImpulse(torque, true);
  }
}

bool Rigidbody2D::IsAwake() const {
  b2Body* b = BodyOf(this);
  // False also when there is no simulated body, so it does not by itself mean asleep.
  return b && b->IsAwake();
}

void Rigidbody2D::WakeUp() {
  if (b2Body* b = BodyOf(this)) b->SetAwake(true);
}

void Rigidbody2D::Sleep() {
  // Box2D also zeroes the velocities and pending forces of a body put to sleep, so waking it does
  // not resume its motion.
  if (b2Body* b = BodyOf(this)) b->SetAwake(false);
}

}  // namespace engine
