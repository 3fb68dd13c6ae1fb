#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"

namespace engine::physics_detail {

// The components of each object that implement Handler, looked up once per event pass (an
// object touching many others is searched once). Components added during the pass wait for
// the next one.
template <class Handler>
class HandlerCache {
 public:
  struct Entry {
    Handler* handler;
    Component* component;
  };
  void Clear() {
    index_.clear();
    used_ = 0;
  }
  std::size_t Find(GameObject* go) {
    auto [it, inserted] = index_.try_emplace(go, used_);
    if (inserted) {
      if (used_ == lists_.size()) lists_.emplace_back();
      std::vector<Entry>& list = lists_[used_++];
      list.clear();
      for (Handler* h : go->GetComponents<Handler>()) list.push_back({h, dynamic_cast<Component*>(h)});
    }
    return it->second;
  }
  const std::vector<Entry>& list(std::size_t i) const { return lists_[i]; }

 private:
  std::unordered_map<const GameObject*, std::size_t> index_;
  std::vector<std::vector<Entry>> lists_;
  std::size_t used_ = 0;
};

// Calls `call` on every live component of `target` that implements Handler, as long as the
// object is active and `other` (when given) stays alive; each call is guarded.
template <class Handler, class Fn>
void Deliver(HandlerCache<Handler>& cache, GameObject* target, const char* what, const Object* other, Fn&& call) {
  if (!target || !target->alive() || !target->activeInHierarchy()) return;
  std::size_t index = cache.Find(target);
  for (std::size_t i = 0; i < cache.list(index).size(); ++i) {
    auto [h, comp] = cache.list(index)[i];
    if (!comp || !comp->alive()) continue;
    if (other && !other->alive()) return;
    CallGuarded(typeid(*comp), what, [&] { call(h); });
  }
}

// The components of one object that implement Handler (a CountedListener), kept from pass to
// pass while no handler of that kind is made or destroyed anywhere. A pass reads the generation
// once at its start, so components added during it wait for a later pass, as with HandlerCache.
template <class Handler>
class HandlerList {
 public:
  struct Entry {
    Handler* handler;
    Component* component;
  };
  const std::vector<Entry>& For(const GameObject* go, std::uint64_t passGeneration) {
    if (owner_ != go || generation_ != passGeneration) {
      owner_ = go;
      generation_ = passGeneration;
      entries_.clear();
      for (Handler* h : go->GetComponents<Handler>()) entries_.push_back({h, dynamic_cast<Component*>(h)});
    }
    return entries_;
  }

 private:
  const GameObject* owner_ = nullptr;
  std::uint64_t generation_ = 0;
  std::vector<Entry> entries_;
};

// Whether `target` (when given) has a component implementing Handler, as of this pass.
template <class Handler>
bool Heard(HandlerList<Handler>& list, const GameObject* target, std::uint64_t passGeneration) {
  return target && !list.For(target, passGeneration).empty();
}

// As Deliver above, with the target's handlers from `list`. Several are copied into `scratch`
// first: a handler may switch the collider off, and its list goes with it.
template <class Handler, class Fn>
void Deliver(HandlerList<Handler>& list, std::uint64_t passGeneration,
             std::vector<typename HandlerList<Handler>::Entry>& scratch, GameObject* target, const char* what,
             const Object* other, Fn&& call) {
  if (!target) return;
  // Most objects have no such handler: they are passed over before their life is read.
  const auto& entries = list.For(target, passGeneration);
  if (entries.empty() || !target->alive() || !target->activeInHierarchy()) return;
  if (entries.size() == 1) {
    auto [h, comp] = entries.front();
    if (comp && comp->alive() && (!other || other->alive())) CallGuarded(typeid(*comp), what, [&] { call(h); });
    return;
  }
  std::vector<typename HandlerList<Handler>::Entry> handlers = std::move(scratch);
  handlers.assign(entries.begin(), entries.end());
  for (auto [h, comp] : handlers) {
    if (!comp || !comp->alive()) continue;
    if (other && !other->alive()) break;
    CallGuarded(typeid(*comp), what, [&] { call(h); });
  }
  scratch = std::move(handlers);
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
