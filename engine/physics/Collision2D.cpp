/*
 * Resolves the other side of a 2D contact from its collider, giving null when there is none.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Rigidbody2D* Collision2D::rigidbody() const { return collider_ ? collider_->attachedRigidbody() : nullptr; }

GameObject* Collision2D::gameObject() const { return collider_ ? collider_->gameObject() : nullptr; }

Transform* Collision2D::transform() const {
  // The body comes first, so several colliders of one body report the same transform.
  if (Rigidbody2D* rb = rigidbody()) return rb->transform();
  return collider_ ? collider_->transform() : nullptr;
}

}  // namespace engine
