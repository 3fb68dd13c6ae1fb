#pragma once

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"

namespace RuzaduVaved {

class SceneObjectExtensions {
 public:
  // Whether the object's scene has a build index below 0 (not a scene of the build).
  static bool IsTemplate(const engine::GameObject* go);

  // The box around the world bounds of the enabled renderers of the object and of its active
  // descendants; an empty box at the origin when there is none.
  static engine::Bounds GetVisibleBounds(const engine::GameObject* go);
  // The same over every renderer, enabled or not.
  static engine::Bounds GetBounds(const engine::GameObject* go);
  // Multiplies the local scale by the smallest ratio of target size to visible size over the
  // axes the visible box has extent on; unchanged when it has none.
  static void ScaleToBounds(engine::GameObject* go, const engine::Bounds& target);

  template <class T>
  static T* GetOrAddComponent(engine::GameObject* go) {
    if (T* found = go->GetComponent<T>()) return found;
    return go->AddComponent<T>();
  }

  // Adds to `destination` a copy of `source` made by T's copy constructor, which copies the
  // component's fields (C++ has no field reflection to pick the serialised ones). The copy
  // has the static type T: pass the most derived type.
  template <class T>
  static T* CopyComponent(engine::GameObject* destination, const T& source) {
    static_assert(std::is_copy_constructible_v<T>, "CopyComponent needs a copyable component type");
    return destination ? destination->AddComponent<T>(source) : nullptr;
  }
};

}  // namespace RuzaduVaved
