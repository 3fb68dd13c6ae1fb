#pragma once

#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"

namespace engine {

// Sends UI events to the handlers on objects. A handler is a component deriving from the event's
// interface; a disabled behaviour or one on an inactive object gets nothing. Each call is
// guarded, so a failing handler cannot stop the event system.
class ExecuteEvents {
 public:
  // Calls `method` on every handler on `target`; false when it has none.
  template <class Handler, class Data>
  static bool Execute(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
    if (!IsAlive(target) || !target->activeInHierarchy()) return false;
    std::vector<Handler*> handlers;
    Collect(target, handlers);
    for (Handler* h : handlers) {
      auto* c = dynamic_cast<Component*>(h);
      if (!c || !c->alive() || !Enabled(c)) continue;
      CallGuarded(typeid(*c), "event", [&] { (h->*method)(data); });
    }
    return !handlers.empty();
  }

  // Sends the event to the first object from `root` upwards that handles it; returns that object.
  template <class Handler, class Data>
  static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*method)(Data&)) {
    GameObject* handler = GetEventHandler<Handler>(root);
    if (handler) Execute<Handler>(handler, data, method);
    return handler;
  }

  template <class Handler>
  static bool CanHandle(GameObject* go) {
    if (!IsAlive(go) || !go->activeInHierarchy()) return false;
    for (Handler* h : go->GetComponents<Handler>()) {
      auto* c = dynamic_cast<Component*>(h);
      if (c && c->alive() && Enabled(c)) return true;
    }
    return false;
  }

  // The first object from `root` upwards with an enabled handler, or null.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* root) {
    for (Transform* t = IsAlive(root) ? root->transform() : nullptr; t; t = t->parent()) {
      if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
    }
    return nullptr;
  }

 private:
  template <class Handler>
  static void Collect(GameObject* go, std::vector<Handler*>& out) {
    out = go->GetComponents<Handler>();
  }
  static bool Enabled(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
  }
};

}  // namespace engine
