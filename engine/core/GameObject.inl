#pragma once

// Template members of GameObject, Component and Object.

#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
  auto made = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = made.get();
  if constexpr (std::is_base_of_v<Behaviour, T>) raw->frameCalls_ = Behaviour::FrameCallsOf<T>();
  if constexpr (std::is_base_of_v<Transform, T>) {
    if constexpr (std::is_copy_constructible_v<T>) {
      raw->cloner_ = [](const Component& src, GameObject& dst) -> Component* {
        auto copy = std::make_unique<T>(static_cast<const T&>(src));
        T* p = copy.get();
        dst.ReplaceTransform(std::move(copy));
        return p;
      };
    }
    ReplaceTransform(std::move(made));
  } else {
    if constexpr (std::is_copy_constructible_v<T>) {
      raw->cloner_ = [](const Component& src, GameObject& dst) -> Component* {
        return dst.AttachComponent(std::make_unique<T>(static_cast<const T&>(src)));
      };
    }
    AttachComponent(std::move(made));
  }
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_) {
    if (!c->alive()) continue;
    if (T* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_) {
    if (!c->alive()) continue;
    if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!alive() || (!includeInactive && !activeInHierarchy_)) return;
  for (auto& c : components_) {
    if (!c->alive()) continue;
    if (T* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (Transform* child : transform_->children()) {
    child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    GameObject* g = t->gameObject();
    if (!includeInactive && !g->activeInHierarchy()) continue;
    if (T* found = g->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (const Transform* t = transform_; t; t = t->parent()) {
    GameObject* g = t->gameObject();
    if (!includeInactive && !g->activeInHierarchy()) continue;
    for (T* found : g->GetComponents<T>()) out.push_back(found);
  }
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  Engine::current().ForEachObject(
      [&](GameObject* g) {
        if (T* t = g->GetComponent<T>()) {
          found = t;
          return false;
        }
        return true;
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  Engine::current().ForEachObject(
      [&](GameObject* g) {
        for (T* t : g->GetComponents<T>()) out.push_back(t);
        return true;
      },
      includeInactive);
  return out;
}

template <class T>
T* Object::InstantiateAs(const Prefab& original, Transform* parent, bool worldPositionStays) {
  GameObject* go = Instantiate(original, parent, worldPositionStays);
  return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace engine
