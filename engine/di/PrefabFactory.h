#pragma once

#include "engine/core/Prefab.h"
#include "engine/di/DiContainer.h"

namespace engine {

class Transform;

// Makes injected copies of a template and hands out their T component. Bind a subclass with
// DiContainer::BindFactory<F>(prefab):
//   class Factory : public PrefabFactory<Handler> { using PrefabFactory::PrefabFactory; };
template <class T>
class PrefabFactory {
 public:
  PrefabFactory(DiContainer& container, Prefab prefab) : container_(&container), prefab_(std::move(prefab)) {}
  virtual ~PrefabFactory() = default;

  // A copy of the bound template.
  T* Create(Transform* parent = nullptr) { return container_->InstantiatePrefabForComponent<T>(prefab_, parent); }
  // A copy of the template given here.
  T* Create(const Prefab& prefab, Transform* parent = nullptr) {
    return container_->InstantiatePrefabForComponent<T>(prefab, parent);
  }

  const Prefab& prefab() const { return prefab_; }

 private:
  DiContainer* container_;
  Prefab prefab_;
};

}  // namespace engine
