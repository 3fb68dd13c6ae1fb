/*
 * Wraps an existing game object as a template; null gives an invalid Prefab.
 */
#include "engine/core/Prefab.h"

#include "engine/core/GameObject.h"

namespace engine {

Prefab Prefab::FromObject(GameObject* original) {
  Prefab p;
  if (original) {
    p.name_ = original->name();
    p.original_ = original;
  }
  return p;
}

}  // namespace engine
