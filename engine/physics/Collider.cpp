/*
 * Passes a collider's enabling, disabling and edits on to PhysicsWorld and answers queries from
 * the ColliderState kept for it. Queries flush the world first, so that pending changes are taken
 * into account, and fall back to the scene hierarchy or an empty box when there is no state.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace physics_detail;

Collider::Collider() = default;
Collider::Collider(const Collider& other) = default;
Collider::~Collider() = default;

void Collider::OnEnable() { PhysicsWorld::Get().Enable(this); }

void Collider::OnDisable() {
  // Find may return null, in which case there is no world to tell.
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Disable(this);
}

void Collider::SetIsTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->TriggerChanged(this);
}

void Collider::ShapeChanged() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->ShapeChanged(this);
}

Rigidbody* Collider::attachedRigidbody() const {
  if (state_) {
    PhysicsWorld::Get().Flush();
    // Tested again because Flush can change the state.
    return state_ ? state_->body : nullptr;
  }
  // Without state the search starts on this object and climbs, so the nearest body wins.
  for (Transform* t = transform(); t; t = t->parent()) {
    if (auto* rb = t->gameObject()->GetComponent<Rigidbody>()) return rb;
  }
  return nullptr;
}

Bounds Collider::bounds() const {
  if (state_) PhysicsWorld::Get().Flush();
  // Fetched after the flush so that the pointer is not a stale one.
  ColliderState* st = state_.get();
  if (!st || !st->shape) return Bounds(transform()->position(), Vector3::zero());
  btTransform frame;
  if (st->object) {
    frame = st->object->getWorldTransform();
  } else if (st->body && st->body->state()) {
    // With no collision object of its own, the collider is placed by the body's pose times its
    // pose relative to that body.
    frame = st->body->state()->body->getWorldTransform() * st->relative;
  } else {
    return Bounds(transform()->position(), Vector3::zero());
  }
  btVector3 lo, hi;
  st->shape->getAabb(frame, lo, hi);
  Bounds b;
  b.SetMinMax(FromBt(lo), FromBt(hi));
  return b;
}

}  // namespace engine
