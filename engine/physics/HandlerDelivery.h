#pragma once

#include <array>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"

namespace engine::physics_detail {

// Calls `call` on every live component of `target` that implements Handler, as long as the
// object is active and `other` (when given) stays alive; each call is guarded.
template <class Handler, class Fn>
void Deliver(GameObject* target, const char* what, const Object* other, Fn&& call) {
  if (!target || !target->alive() || !target->activeInHierarchy()) return;
  for (Handler* h : target->GetComponents<Handler>()) {
    auto* comp = dynamic_cast<Component*>(h);
    if (!comp || !comp->alive()) continue;
    if (other && !other->alive()) return;
    CallGuarded(typeid(*comp), what, [&] { call(h); });
  }
}

// Objects a collider's events go to: its own and, when different, its body's.
inline std::array<GameObject*, 2> EventTargets(const Component* collider, const Component* body) {
  GameObject* own = collider->gameObject();
  GameObject* bodyObject = body ? body->gameObject() : nullptr;
  return {own, bodyObject != own ? bodyObject : nullptr};
}

// How many parents a transform has: bodies are written back parents first.
inline int HierarchyDepth(const Transform* t) {
  int d = 0;
  for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
  return d;
}

}  // namespace engine::physics_detail
