/*
 * Connects a 2D collider to Physics2DWorld and to the Box2D fixtures listed in its state. Setters
 * report changes through ShapeChanged, AddFixture records what the derived shapes create, and the
 * queries bring the world up to date before they read those fixtures.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2DState.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using namespace physics_detail;

Collider2D::Collider2D() = default;
Collider2D::Collider2D(const Collider2D& other) = default;
Collider2D::~Collider2D() = default;

void Collider2D::OnEnable() { Physics2DWorld::Get().Enable(this); }

void Collider2D::OnDisable() {
  if (Physics2DWorld* w = Physics2DWorld::Find()) w->Disable(this);
}

void Collider2D::ShapeChanged() {
  if (Physics2DWorld* w = Physics2DWorld::Find()) w->ShapeChanged(this);
}

void Collider2D::SetIsTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  // The sensor flag is set when AddFixture creates a fixture, so a change goes the same way as a
  // new shape.
  ShapeChanged();
}

void Collider2D::SetOffset(Vector2 v) {
  offset_ = v;
  ShapeChanged();
}

// Needs state_ to exist. Box2D clones the shape, so callers may pass a local one.
void Collider2D::AddFixture(b2Body& body, const b2Shape& shape) {
  b2FixtureDef def;
  def.shape = &shape;
  def.density = 1.0f;
  def.friction = 0.4f;
  def.isSensor = isTrigger_;
  // Lets code that holds only the fixture find its collider.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  // The body owns the fixture; this list only refers to it.
  state_->fixtures.push_back(body.CreateFixture(&def));
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (state_) {
    Physics2DWorld::Get().Flush();
    return state_ ? state_->body : nullptr;
  }
  return GetComponentInParent<Rigidbody2D>();
}

Bounds Collider2D::bounds() const {
  if (state_) Physics2DWorld::Get().Flush();
  Vector3 at = transform()->position();
  if (!state_ || state_->fixtures.empty()) return Bounds(at, Vector3::zero());
  // Starting from a real box, not a default one, keeps the origin out of the result; the check
  // above makes front() valid.
  b2AABB box = state_->fixtures.front()->GetAABB(0);
  for (b2Fixture* f : state_->fixtures) {
    // A shape such as a chain has one box per child, so they are joined.
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) box.Combine(f->GetAABB(i));
  }
  Bounds b;
  b.SetMinMax({box.lowerBound.x, box.lowerBound.y, at.z}, {box.upperBound.x, box.upperBound.y, at.z});
  return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (state_) Physics2DWorld::Get().SyncTransforms();
  // Checked after the sync, which may have changed the state.
  if (!state_) return false;
  for (b2Fixture* f : state_->fixtures) {
    if (f->TestPoint(ToB2(point))) return true;
  }
  return false;
}

}  // namespace engine
