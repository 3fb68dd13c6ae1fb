#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

class Transform;

// A named node of a scene: a transform, components, children, a tag, a layer and an active flag.
class GameObject final : public Object {
 public:
  // A new active object in the active scene (or in the scene being built), under `parent` when given.
  static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);

  ~GameObject() override;

  Transform* transform() const { return transform_; }
  Scene scene() const { return Scene(sceneHandle_); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Adds a component; on an active object its awake and enable run inside this call (or at the
  // end of the scene load or template copy that is building it). Adding a Transform subclass
  // replaces the object's transform.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);

  template <class T>
  T* GetComponent() const;
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  // Live components in order (the transform first).
  std::vector<Component*> components() const;

  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Engine;
  friend class Transform;
  friend class Object;
  GameObject(std::string name, int sceneHandle);

  Component* AttachComponent(std::unique_ptr<Component> component);
  void ReplaceTransform(std::unique_ptr<Transform> transform);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Component>> retired_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  int sceneHandle_ = 0;
};

// Source-to-copy mapping of one object-tree copy.
class CloneMap {
 public:
  void Add(const Object* source, Object* copy) { pairs_.emplace_back(source, copy); }
  Object* Find(const Object* source) const {
    for (auto& [s, c] : pairs_) {
      if (s == source) return c;
    }
    return nullptr;
  }
  // The copy of `p` when it is inside the copied tree, otherwise `p` unchanged.
  template <class T>
  T* Remap(T* p) const {
    if (!p) return p;
    const Object* obj = dynamic_cast<const Object*>(p);
    if (Object* c = Find(obj)) {
      if (T* t = dynamic_cast<T*>(c)) return t;
    }
    return p;
  }

 private:
  std::vector<std::pair<const Object*, Object*>> pairs_;
};

}  // namespace engine

#include "engine/core/GameObject.inl"
