#pragma once

#include <span>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// What a collision handler is told about the other side of a contact. Valid only during the
// call that receives it.
class Collision {
 public:
  Collision() = default;
  Collision(Collider* other, std::span<const ContactPoint> contacts, Vector3 impulse)
      : collider_(other), contacts_(contacts), impulse_(impulse) {}

  Collider* collider() const { return collider_; }
  // The other collider's body, or null for a static collider.
  Rigidbody* rigidbody() const;
  GameObject* gameObject() const;
  // The other body's transform, or the other collider's when it has no body.
  Transform* transform() const;
  // Total impulse the step applied to this side to resolve the contact (zero on exit).
  Vector3 impulse() const { return impulse_; }
  int contactCount() const { return static_cast<int>(contacts_.size()); }
  const ContactPoint& GetContact(int index) const { return contacts_[static_cast<std::size_t>(index)]; }
  std::span<const ContactPoint> contacts() const { return contacts_; }

 private:
  Collider* collider_ = nullptr;
  std::span<const ContactPoint> contacts_;
  Vector3 impulse_;
};

}  // namespace engine
