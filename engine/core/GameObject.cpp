/*
 * Implements a scene node that owns its components and leaves object creation and activation
 * changes to the current Engine. A new component is linked and stored here first, then reported to
 * the engine. The searches by name and tag keep no index: they hand a callback to the engine's
 * ForEachObject. Replacing the transform moves pose, parent and children to the new one.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string name, int sceneHandle) : Object(std::move(name)), sceneHandle_(sceneHandle) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Engine::current().NewGameObject(std::move(name), parent);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  // The flag is stored even on an object that is no longer alive, but the engine hears only of
  // changes on live ones.
  if (!alive()) return;
  Engine::current().OnActiveInHierarchyChanged(this, value);
}

std::vector<Component*> GameObject::components() const {
  std::vector<Component*> out;
  out.reserve(components_.size());
  for (auto& c : components_) {
    if (c->alive()) out.push_back(c.get());
  }
  return out;
}

// The back pointer and list entry are set before the engine call, so code that runs for the new
// component can already reach its object.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  Engine::current().AttachComponent(raw);
  return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
  Transform* old = transform_;
  Transform* t = replacement.get();
  t->gameObject_ = this;
  t->sequence_ = old->sequence_;
  t->localPosition_ = old->localPosition_;
  t->localRotation_ = old->localRotation_;
  t->localScale_ = old->localScale_;
  t->parent_ = old->parent_;
  t->children_ = std::move(old->children_);
  old->children_.clear();
  for (Transform* child : t->children_) child->parent_ = t;
  if (t->parent_) {
    // Overwriting the parent's entry in place keeps the sibling order.
    for (auto& c : t->parent_->children_) {
      if (c == old) c = t;
    }
  }
  old->parent_ = nullptr;
  old->MarkDead();
  for (auto& c : components_) {
    if (c.get() == old) {
      // Kept until the object goes, so pointers taken before the swap stay valid memory.
      retired_.push_back(std::move(c));
      // The new transform takes the old one's slot, so the component order is unchanged.
      c = std::move(replacement);
      break;
    }
  }
  transform_ = t;
  t->MarkDirty();
}

// Null when no name matches; the comparison is case-sensitive.
GameObject* GameObject::Find(std::string_view name) {
  GameObject* found = nullptr;
  Engine::current().ForEachObject(
      [&](GameObject* g) {
        if (g->name() == name) {
          found = g;
          return false;
        }
        return true;
      },
      false);
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  Engine::current().ForEachObject(
      [&](GameObject* g) {
        if (g->tag_ == tag) {
          found = g;
          return false;
        }
        return true;
      },
      false);
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  Engine::current().ForEachObject(
      [&](GameObject* g) {
        if (g->tag_ == tag) out.push_back(g);
        return true;
      },
      false);
  return out;
}

}  // namespace engine
