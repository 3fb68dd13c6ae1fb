/*
 * Resolves the other side of a 3D contact from its collider; a default-made Collision has none and
 * yields null throughout.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collision::rigidbody() const { return collider_ ? collider_->attachedRigidbody() : nullptr; }

GameObject* Collision::gameObject() const { return collider_ ? collider_->gameObject() : nullptr; }

Transform* Collision::transform() const {
  // For a collider on a child object this gives the body's transform, not the child's.
  if (Rigidbody* rb = rigidbody()) return rb->transform();
  return collider_ ? collider_->transform() : nullptr;
}

}  // namespace engine
