/*
 * Links components to their game object and tells the engine when a behaviour is switched. Tag and
 * name are answered by the owning object, with a fallback while the component is unattached.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// The owner and sequence number stay at their defaults, to be given on attachment.
Component::Component(const Component& other) : Object(other), cloner_(other.cloner_) {}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const {
  static const std::string untagged = "Untagged";
  return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }

void Component::SetName(std::string name) {
  if (gameObject_) {
    gameObject_->SetName(std::move(name));
  } else {
    Object::SetName(std::move(name));
  }
}

// Awoken and started flags are not copied, so the copy gets its own Awake and Start.
Behaviour::Behaviour(const Behaviour& other)
    : Component(other), frameCalls_(other.frameCalls_), enabled_(other.enabled_) {}

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // On an inactive object only the flag changes; the engine reads it when the object becomes
  // active.
  if (!alive() || !gameObject() || !gameObject()->activeInHierarchy()) return;
  Engine& e = Engine::current();
  if (value) {
    e.Activate(this);
  } else {
    e.Deactivate(this);
  }
}

}  // namespace engine
