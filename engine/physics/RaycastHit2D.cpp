/*
 * Resolves a 2D hit to its body and transform, preferring the body's transform; a hit without a
 * collider gives null for both.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit2D::transform() const {
  if (Rigidbody2D* rb = rigidbody()) return rb->transform();
  return collider ? collider->transform() : nullptr;
}

}  // namespace engine
