#pragma once

#include <span>

#include "engine/physics/ContactPoint2D.h"

namespace engine {

class GameObject;
class Rigidbody2D;
class Transform;

// What a 2D collision handler is told about the other side. Valid only during the call.
class Collision2D {
 public:
  Collision2D() = default;
  Collision2D(Collider2D* other, Collider2D* self, std::span<const ContactPoint2D> contacts)
      : collider_(other), otherCollider_(self), contacts_(contacts) {}

  // The other side's collider, and this side's.
  Collider2D* collider() const { return collider_; }
  Collider2D* otherCollider() const { return otherCollider_; }
  Rigidbody2D* rigidbody() const;
  GameObject* gameObject() const;
  Transform* transform() const;
  int contactCount() const { return static_cast<int>(contacts_.size()); }
  const ContactPoint2D& GetContact(int index) const { return contacts_[static_cast<std::size_t>(index)]; }
  std::span<const ContactPoint2D> contacts() const { return contacts_; }

 private:
  Collider2D* collider_ = nullptr;
  Collider2D* otherCollider_ = nullptr;
  std::span<const ContactPoint2D> contacts_;
};

}  // namespace engine
