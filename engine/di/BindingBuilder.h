/*
 * Turns typed binding calls into type-erased Binding records and supplies the code that later
 * builds and injects the objects. AddBinding fills a record, registers it and hands back a builder
 * that edits that same record in place. The From calls store a provider, which
 * DiContainer::InstanceOf runs when the contract is resolved, so binding itself builds nothing.
 * Building goes through MakeNew, which resolves constructor parameters via Arg and then injects
 * the object. Component helpers keep an ActivationBatch open around creation and injection, and
 * destroy what they created when injection throws.
 */
#pragma once

// Included at the end of DiContainer.h: the binding builder and the container's template members.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"

namespace engine {

namespace di_detail {

// Separates `std::vector<Foo*>`, which collects every binding of Foo, from other vectors, which
// resolve as one bound value.
template <class T>
struct VectorOfPointers : std::false_type {};
template <class T, class A>
struct VectorOfPointers<std::vector<T*, A>> : std::true_type {
  using Element = T;
};

// Resolves one constructor or Construct parameter of type P.
template <class P>
struct Arg {
  using Bare = std::remove_cvref_t<P>;
  // References stay references (to the bound object); everything else is held by value.
  using Stored = std::conditional_t<std::is_lvalue_reference_v<P> && !VectorOfPointers<Bare>::value, P, Bare>;
  // `const Bar&` stays a reference to the bound object, while `Bar` becomes a copy. `const
  // std::vector<Foo*>&` is held by value, because ResolveAll returns a temporary that a stored
  // reference would outlive.
  static Stored Get(DiContainer& c) {
    if constexpr (std::is_pointer_v<Bare>) {
      // Strips const on both sides of the pointer, so `const Foo*` looks up the binding of Foo.
      return c.Resolve<std::remove_cv_t<std::remove_pointer_t<Bare>>>();
    } else if constexpr (VectorOfPointers<Bare>::value) {
      return c.ResolveAll<typename VectorOfPointers<Bare>::Element>();
    } else {
      // Resolve throws when there is no binding, so a missing dependency does not reach the
      // dereference as null.
      return *c.Resolve<Bare>();
    }
  }
};

// Braced initialisation resolves the parameters left to right, so singles are made in that order.
template <class... P>
std::tuple<typename Arg<P>::Stored...> ResolveArgs(DiContainer& c, std::tuple<P...>*) {
  // The tuple pointer parameter only carries the types P..., so callers pass null.
  return std::tuple<typename Arg<P>::Stored...>{Arg<P>::Get(c)...};
}

// Extracts a member function's parameter types. The primary template stays undefined, so a
// Construct that matches neither specialisation, such as a const one, fails to compile.
template <class M>
struct MemberArgs;
template <class C, class R, class... A>
struct MemberArgs<R (C::*)(A...)> {
  using Args = std::tuple<A...>;
};
// Since C++17 noexcept is part of the function type, so it needs a specialisation of its own.
template <class C, class R, class... A>
struct MemberArgs<R (C::*)(A...) noexcept> {
  using Args = std::tuple<A...>;
};

template <class T>
void CallConstruct(DiContainer& container, T& object) {
  static_assert(HasConstruct<T>, "the injected class needs one public, non-template Construct");
  using Args = typename MemberArgs<decltype(&T::Construct)>::Args;
  // All arguments are resolved before the call, so if one fails Construct has not started.
  auto args = ResolveArgs(container, static_cast<Args*>(nullptr));
  // Moving the tuple moves the values held in it, while its reference elements still arrive as
  // lvalues to the bound objects.
  std::apply([&object](auto&&... a) { object.Construct(std::forward<decltype(a)>(a)...); }, std::move(args));
}

// The caller owns the result. Dependencies are resolved before the object exists, so those the
// container makes are finished first.
template <class U>
std::unique_ptr<U> MakeNew(DiContainer& container) {
  std::unique_ptr<U> made;
  if constexpr (HasConstructorArgs<U>) {
    auto args = ResolveArgs(container, static_cast<typename U::ConstructorArgs*>(nullptr));
    made = std::apply([](auto&&... a) { return std::make_unique<U>(std::forward<decltype(a)>(a)...); },
                      std::move(args));
  } else {
    static_assert(std::is_default_constructible_v<U>,
                  "a class built by the container is default-constructible or declares ConstructorArgs");
    made = std::make_unique<U>();
  }
  // Runs after the constructor and does nothing for a class without injection. If it throws,
  // `made` destroys the object.
  container.Inject(*made);
  return made;
}

// Decides whether a binding gets a default source. Components are excluded because they are added
// to a game object, not made with make_unique.
template <class U>
constexpr bool CanNew = !std::is_abstract_v<U> && !std::is_base_of_v<Component, U> &&
                        (HasConstructorArgs<U> || std::is_default_constructible_v<U>);

template <class Tuple>
struct TupleTypes;
template <class... I>
struct TupleTypes<std::tuple<I...>> {
  // With Interfaces = std::tuple<IFoo, IBar>, Builder<T> is BindingBuilder<T, IFoo, IBar> and
  // Builder<T, T> is BindingBuilder<T, T, IFoo, IBar>.
  template <class Concrete, class... Self>
  using Builder = BindingBuilder<Concrete, Self..., I...>;
};

template <class T>
std::string ShortTypeName() {
  // "game::ui::Panel" gives "Panel": the last "::" is found and both colons are skipped. A name
  // without "::" is returned whole.
  std::string name = TypeName<T>();
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace di_detail

// Configures one binding: its concrete type, source and scope. Every call applies at once; the
// binding is complete whatever the chain ends with.
template <class Concrete, class... Contracts>
class BindingBuilder {
 public:
  // Holds plain pointers, so a builder must not be used after the container is disposed, which
  // frees the bindings.
  BindingBuilder(DiContainer& container, di_detail::Binding& binding) : container_(&container), binding_(&binding) {}

  // Builds U for the bound types.
  template <class U>
  BindingBuilder<U, Contracts...> To() {
    static_assert((std::is_base_of_v<Contracts, U> && ...), "To<U> needs U to derive from every bound type");
    // Replaces the provider as well, so a From call made before To is lost; the scope is kept. The
    // contract types stay the same, so the container's index by contract remains correct.
    Apply<U>(*binding_);
    // Same binding, new builder type: later From calls are checked against U.
    return BindingBuilder<U, Contracts...>(*container_, *binding_);
  }

  // A new Concrete (constructor injection, then Construct); the default for concrete classes.
  BindingBuilder& FromNew() {
    static_assert(di_detail::CanNew<Concrete>, "FromNew needs a concrete, constructible, non-component class");
    // `c` is the container that holds the binding, not a sub-container that asked for it, so
    // dependencies are looked up from there.
    binding_->provider = [](DiContainer& c) {
      return di_detail::Owned(std::shared_ptr<Concrete>(di_detail::MakeNew<Concrete>(c)));
    };
    return *this;
  }

  // An object owned elsewhere (an engine object or one that outlives the container).
  BindingBuilder& FromInstance(Concrete* instance) {
    if (!instance) throw DiException("FromInstance of '" + TypeName<Concrete>() + "' was given nothing");
    // Takes the life token now, while the instance is known to be given; the container does not
    // delete the object.
    binding_->provider = [inst = di_detail::Unowned(instance)](DiContainer&) { return inst; };
    // Single scope makes InstanceOf cache the instance, and the cached path is the one that checks
    // whether an engine object was destroyed.
    binding_->scope = di_detail::Scope::Single;
    return *this;
  }
  // An object the container shares ownership of.
  BindingBuilder& FromInstance(std::shared_ptr<Concrete> instance) {
    if (!instance) throw DiException("FromInstance of '" + TypeName<Concrete>() + "' was given nothing");
    // The captured pointer holds the container's share until the binding is freed. Dispose does
    // that last, after releasing the objects the container made.
    binding_->provider = [inst = di_detail::Owned(std::move(instance))](DiContainer&) {
      di_detail::Instance shared = inst;
      shared.owned = false;  // the binding keeps it; nothing to add to the container's list
      return shared;
    };
    binding_->scope = di_detail::Scope::Single;
    return *this;
  }

  // The data asset registered under `name` (Resources::Load).
  BindingBuilder& FromResource(std::string name) {
    // The lookup happens at resolve time, so the asset may be registered after binding. In
    // transient scope each resolve looks it up again.
    binding_->provider = [name = std::move(name)](DiContainer&) {
      Concrete* asset = Resources::Load<Concrete>(name);
      if (!asset) throw DiException("No resource '" + name + "' of type '" + TypeName<Concrete>() + "'");
      return di_detail::Unowned(asset);
    };
    return *this;
  }

  // `fn` (taking the container, or nothing) makes the object; the container does not inject it.
  // A shared_ptr or unique_ptr result is owned by the container, a raw pointer is not.
  template <class Fn>
  BindingBuilder& FromFactory(Fn fn) {
    // `mutable` lets fn change its own state, which lasts between calls because the provider keeps
    // fn.
    binding_->provider = [fn = std::move(fn)](DiContainer& c) mutable -> di_detail::Instance {
      auto made = [&] {
        // A callable that accepts both forms is given the container.
        if constexpr (std::is_invocable_v<Fn&, DiContainer&>) {
          return fn(c);
        } else {
          return fn();
        }
      }();
      using R = decltype(made);
      if constexpr (std::is_pointer_v<R>) {
        // A null result becomes an Instance with no object, which InstanceOf reports as a source
        // that gave nothing.
        return di_detail::Unowned(static_cast<Concrete*>(made));
      } else {
        // Accepts a pointer to a derived class too; the shared_ptr keeps the deleter it was given,
        // so the right type is destroyed.
        std::shared_ptr<Concrete> p = std::move(made);
        return p ? di_detail::Owned(std::move(p)) : di_detail::Instance{};
      }
    };
    return *this;
  }

  // A new game object named after the type, carrying a new Concrete component.
  BindingBuilder& FromComponentOnNewObject() {
    static_assert(std::is_base_of_v<Component, Concrete>, "FromComponentOnNewObject binds a component type");
    binding_->provider = [](DiContainer& c) {
      // Marked unowned so that the container does not delete a component belonging to the engine.
      // In transient scope each resolve creates another game object.
      return di_detail::Unowned(c.InstantiateComponentOnNewGameObject<Concrete>());
    };
    return *this;
  }
  // A new Concrete component on `go`.
  BindingBuilder& FromNewComponentOn(GameObject* go) {
    static_assert(std::is_base_of_v<Component, Concrete>, "FromNewComponentOn binds a component type");
    // A Ref rather than a raw pointer, since the target can be destroyed between binding and any
    // later resolve.
    binding_->provider = [target = Ref<GameObject>(go)](DiContainer& c) {
      if (!target) {
        throw DiException("The object to add '" + TypeName<Concrete>() + "' to is gone");
      }
      return di_detail::Unowned(c.InstantiateComponent<Concrete>(target.get()));
    };
    return *this;
  }

  // One instance per binding, not per class: two single bindings of the same class make two
  // objects.
  BindingBuilder& AsSingle() {
    binding_->scope = di_detail::Scope::Single;
    return *this;
  }
  // Each resolve runs the provider again. Objects the container owns are still kept until Dispose,
  // so frequent resolves add up.
  BindingBuilder& AsTransient() {
    binding_->scope = di_detail::Scope::Transient;
    return *this;
  }

 private:
  template <class C, class... K>
  friend class BindingBuilder;
  // AddBinding calls the private Apply.
  friend class DiContainer;

  // Points every contract at U and gives the binding U's default source.
  template <class U>
  static void Apply(di_detail::Binding& b) {
    b.concrete = &typeid(U);
    // Each contract needs its own cast because base subobjects can sit at different addresses. If
    // Foo derives from IA and IB, its IB pointer may differ from its Foo pointer, and a void*
    // cannot adjust itself.
    b.contracts = {di_detail::Contract{&typeid(Contracts), &di_detail::CastTo<U, Contracts>}...};
    if constexpr (di_detail::CanNew<U>) {
      b.provider = [](DiContainer& c) { return di_detail::Owned(std::shared_ptr<U>(di_detail::MakeNew<U>(c))); };
    } else {
      // Without a later To or From call, resolving this binding throws.
      b.provider = nullptr;
    }
  }

  DiContainer* container_;
  di_detail::Binding* binding_;
};

// ---------------------------------------------------------------- container templates

template <class Concrete, class... Contracts>
BindingBuilder<Concrete, Contracts...> DiContainer::AddBinding() {
  auto binding = std::make_unique<di_detail::Binding>();
  // Must come before Register, which reads the contracts to index the binding.
  BindingBuilder<Concrete, Contracts...>::template Apply<Concrete>(*binding);
  // Stays valid after the move, because only the unique_ptr moves and the Binding keeps its heap
  // address.
  di_detail::Binding& ref = *binding;
  Register(std::move(binding));
  return BindingBuilder<Concrete, Contracts...>(*this, ref);
}

template <class T>
BindingBuilder<T, T> DiContainer::Bind() {
  return AddBinding<T, T>();
}

// The unused pointer argument lets the compiler deduce Concrete and Contracts from a builder type.
template <class Concrete, class... Contracts>
BindingBuilder<Concrete, Contracts...> DiContainer::AddBindingOf(BindingBuilder<Concrete, Contracts...>*) {
  static_assert((std::is_base_of_v<Contracts, Concrete> && ...), "every type in Interfaces is a base of the class");
  return AddBinding<Concrete, Contracts...>();
}

// Only the interfaces can be resolved afterwards; asking for T itself does not find this binding.
template <class T>
auto DiContainer::BindInterfacesTo() {
  static_assert(di_detail::HasInterfaces<T>, "the class declares `using Interfaces = std::tuple<...>;`");
  using Builder = typename di_detail::TupleTypes<typename T::Interfaces>::template Builder<T>;
  return AddBindingOf(static_cast<Builder*>(nullptr));
}

// T and its interfaces share one binding, so with AsSingle they all lead to the same object.
template <class T>
auto DiContainer::BindInterfacesAndSelfTo() {
  static_assert(di_detail::HasInterfaces<T>, "the class declares `using Interfaces = std::tuple<...>;`");
  using Builder = typename di_detail::TupleTypes<typename T::Interfaces>::template Builder<T, T>;
  return AddBindingOf(static_cast<Builder*>(nullptr));
}

template <class F>
BindingBuilder<F, F> DiContainer::BindFactory(Prefab prefab) {
  auto builder = Bind<F>();
  // F receives the container that holds the binding and a template captured by value. FromFactory
  // does not inject F.
  builder.FromFactory([prefab = std::move(prefab)](DiContainer& c) { return std::make_shared<F>(c, prefab); });
  builder.AsSingle();
  return builder;
}

template <class T>
T* DiContainer::InstantiateComponent(GameObject* go) {
  static_assert(std::is_base_of_v<Component, T>, "InstantiateComponent adds a component type");
  if (!IsAlive(go)) throw DiException("Cannot add '" + TypeName<T>() + "' to an object that is gone");
  // Opened before AddComponent so that Awake waits until the injection below is done.
  ActivationBatch batch;
  T* component = go->AddComponent<T>();
  try {
    Inject(*component);
  } catch (...) {
    // Removes the component whose injection failed; the game object itself is left to the caller.
    Object::Destroy(component);
    throw;
  }
  return component;
}

template <class T>
T* DiContainer::InstantiateComponentOnNewGameObject(std::string name) {
  ActivationBatch batch;
  GameObject* go = GameObject::Create(name.empty() ? di_detail::ShortTypeName<T>() : std::move(name));
  try {
    return InstantiateComponent<T>(go);
  } catch (...) {
    // The inner call has already destroyed the component; this removes the object made for it.
    Object::Destroy(go);
    throw;
  }
}

template <class T>
T* DiContainer::InstantiatePrefabForComponent(const Prefab& prefab, Transform* parent) {
  // Spans the search as well, so a copy lacking T is destroyed while the batch is still open.
  ActivationBatch batch;
  GameObject* go = InstantiatePrefab(prefab, parent);
  T* found = go->GetComponent<T>();
  if (!found) found = go->GetComponentInChildren<T>(true);
  if (!found) {
    // The caller gets no pointer to the copy when this throws, so it has to be removed here.
    Object::Destroy(go);
    throw DiException("Template '" + prefab.name() + "' has no component '" + TypeName<T>() + "'");
  }
  return found;
}

}  // namespace engine
