#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class DiContainer;

namespace di_detail {

// Converts a pointer to the binding's concrete type into a pointer to one of its contract types.
using Caster = void* (*)(void*);

template <class Concrete, class Contract>
void* CastTo(void* p) {
  return static_cast<void*>(static_cast<Contract*>(static_cast<Concrete*>(p)));
}

// One object a binding produced. `object` points at the concrete type; it owns the object only
// when the container made it, and is a plain pointer otherwise.
struct Instance {
  std::shared_ptr<void> object;
  std::shared_ptr<LifeToken> life;  // engine objects: reads empty once destroyed
  bool owned = false;
};

template <class U>
std::shared_ptr<LifeToken> LifeOf(U* p) {
  if (!p) return nullptr;
  if constexpr (std::is_base_of_v<Object, U>) {
    return static_cast<const Object*>(p)->lifeToken();
  } else if constexpr (std::is_polymorphic_v<U>) {
    if (auto* o = dynamic_cast<const Object*>(p)) return o->lifeToken();
    return nullptr;
  } else {
    return nullptr;
  }
}

template <class U>
Instance Owned(std::shared_ptr<U> p) {
  auto life = LifeOf(p.get());
  return Instance{std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<U>>(std::move(p))),
                  std::move(life), true};
}

template <class U>
Instance Unowned(U* p) {
  return Instance{std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<std::remove_const_t<U>*>(p)), LifeOf(p),
                  false};
}

struct Contract {
  const std::type_info* type;
  Caster cast;
};

enum class Scope { Transient, Single };

struct Binding {
  std::vector<Contract> contracts;
  const std::type_info* concrete = nullptr;
  std::function<Instance(DiContainer&)> provider;
  Scope scope = Scope::Transient;
  bool hasSingle = false;
  Instance single;
  bool resolving = false;
};

}  // namespace di_detail
}  // namespace engine
