#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiBinding.h"
#include "engine/di/DiException.h"
#include "engine/di/IInjectable.h"
#include "engine/di/ISubContext.h"
#include "engine/di/Installer.h"
#include "engine/di/SignalBus.h"

namespace engine {

class IInitializable;
class ITickable;
class ILateTickable;
class IFixedTickable;
class IDisposable;
template <class Concrete, class... Contracts>
class BindingBuilder;

namespace di_detail {
class TickRegistry;

template <class T>
concept HasConstruct = requires { &T::Construct; };
template <class T>
concept HasConstructorArgs = requires { typename T::ConstructorArgs; };
template <class T>
concept HasInterfaces = requires { typename T::Interfaces; };

template <class T>
void CallConstruct(DiContainer& container, T& object);
template <class U>
std::unique_ptr<U> MakeNew(DiContainer& container);
}  // namespace di_detail

// Dependency-injection container.
//
// Bindings map a contract type to a source (FromNew, FromInstance, FromResource, FromFactory, a new
// component) and a scope (AsTransient, the default, or AsSingle: one instance per binding, shared by
// all its contracts). A class states its interfaces for BindInterfacesTo / BindInterfacesAndSelfTo
// with `using Interfaces = std::tuple<IFoo, IBar>;` and, to be built with constructor injection,
// the constructor's parameters with `using ConstructorArgs = std::tuple<Foo*, const Bar&>;`.
// Parameters resolve as: `T*` and `T&` the bound T, `std::vector<T*>` every bound T, a value a copy
// of the bound value; `DiContainer*` is the container itself.
//
// Method injection: whatever the container makes or injects gets its public `Construct(deps...)`
// called. Components declare it by deriving from Injectable<Self>; template copies, new components
// and FromComponentOnNewObject have Construct run before their Awake.
//
// Lifecycle: after the installers ran, Start() makes every object bound to IInitializable,
// ITickable, ILateTickable, IFixedTickable or IDisposable, calls Initialize in binding order and
// starts the ticks: Tick in the TaskResume phase (after the components' updates, before task
// resumes), LateTick at LateUpdateEnd, FixedTick in every fixed step before the physics step.
// Installing into a started container does the same for the new bindings at once. When the
// container goes, Dispose runs in the reverse of binding order and the objects it made are
// released in the reverse of creation order.
//
// Failures (no binding, two bindings for one Resolve, a dependency cycle, a missing resource, a
// destroyed single) throw DiException naming the types.
// A sub-container resolves what it does not bind itself from its parent, which must outlive it.
class DiContainer : public std::enable_shared_from_this<DiContainer> {
 public:
  // A parent held by a shared_ptr is kept alive by the sub-container.
  explicit DiContainer(DiContainer* parent = nullptr);
  ~DiContainer();
  DiContainer(const DiContainer&) = delete;
  DiContainer& operator=(const DiContainer&) = delete;

  DiContainer* parent() const { return parent_; }
  std::unique_ptr<DiContainer> CreateSubContainer() { return std::make_unique<DiContainer>(this); }

  // ---------------------------------------------------------------- installing
  void Install(Installer& installer);
  // Makes an installer (its Construct injected from here) and installs it.
  template <class I, class... Args>
  void Install(Args&&... args) {
    I installer(std::forward<Args>(args)...);
    Inject(installer);
    Install(installer);
  }
  void Start();
  bool started() const { return started_; }
  // Runs the disposables and releases the objects made here; the destructor does it too.
  void Dispose();

  // ---------------------------------------------------------------- binding
  template <class T>
  BindingBuilder<T, T> Bind();
  template <class T>
  auto BindInterfacesTo();
  template <class T>
  auto BindInterfacesAndSelfTo();
  // Binds the factory type F (a PrefabFactory subclass) as a single made with this template.
  template <class F>
  BindingBuilder<F, F> BindFactory(Prefab prefab);

  // ---------------------------------------------------------------- resolving
  template <class T>
  bool HasBinding() const {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, DiContainer>) {
      return true;
    } else {
      return HasBindingErased(typeid(std::remove_cv_t<T>));
    }
  }
  template <class T>
  T* Resolve() {
    return ResolveTyped<T>(true);
  }
  // Nothing when no binding exists here or in a parent; other failures still throw.
  template <class T>
  T* TryResolve() {
    return ResolveTyped<T>(false);
  }
  // Every binding of T, this container's first, then the parents'.
  template <class T>
  std::vector<T*> ResolveAll() {
    std::vector<T*> out;
    for (void* p : ResolveAllErased(typeid(std::remove_cv_t<T>))) out.push_back(static_cast<T*>(p));
    return out;
  }

  // ---------------------------------------------------------------- creating and injecting
  // A new plain object, owned by the caller, built with constructor injection and Construct.
  template <class T>
  std::unique_ptr<T> Instantiate() {
    static_assert(!std::is_base_of_v<Component, T>, "components come from InstantiateComponent");
    return di_detail::MakeNew<T>(*this);
  }
  // Adds T to `go` and injects it before its Awake.
  template <class T>
  T* InstantiateComponent(GameObject* go);
  template <class T>
  T* InstantiateComponentOnNewGameObject(std::string name = {});
  // Copies the template and injects every component of the copy before any of them wakes.
  GameObject* InstantiatePrefab(const Prefab& prefab, Transform* parent = nullptr);
  // The same, returning the copy's T (on its root, else the first below it).
  template <class T>
  T* InstantiatePrefabForComponent(const Prefab& prefab, Transform* parent = nullptr);
  // Calls Construct on an object that exists already.
  template <class T>
  void Inject(T& object) {
    static_assert(!std::is_same_v<T, GameObject>, "a game object is injected with InjectGameObject");
    if constexpr (std::is_base_of_v<IInjectable, T>) {
      static_cast<IInjectable&>(object).InjectDependencies(*this);
    } else if constexpr (di_detail::HasConstruct<T>) {
      static_assert(!std::is_base_of_v<Component, T>,
                    "a component with Construct derives from engine::Injectable<Self>, so that template copies "
                    "get it too");
      di_detail::CallConstruct(*this, object);
    }
  }
  // Injects every component of the object and of its children, inactive ones included. A tree
  // whose object carries an ISubContext component is handed to that component instead.
  void InjectGameObject(GameObject* go);
  // The same for the tree of `self`'s own object, which `self` injects with this container.
  void InjectContextTree(GameObject* go, const ISubContext& self);

  // ---------------------------------------------------------------- signals
  // Declares S on the bound SignalBus (install SignalBusInstaller first).
  template <class S>
  void DeclareSignal() {
    Resolve<SignalBus>()->DeclareSignal<S>();
  }

 private:
  template <class Concrete, class... Contracts>
  friend class BindingBuilder;
  friend class di_detail::TickRegistry;

  template <class I>
  struct Hooked {
    I* target;
    std::shared_ptr<LifeToken> life;
  };

  template <class Concrete, class... Contracts>
  BindingBuilder<Concrete, Contracts...> AddBinding();
  template <class Concrete, class... Contracts>
  BindingBuilder<Concrete, Contracts...> AddBindingOf(BindingBuilder<Concrete, Contracts...>*);
  void Register(std::unique_ptr<di_detail::Binding> binding);

  template <class T>
  T* ResolveTyped(bool required) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, DiContainer>) {
      return this;
    } else {
      return static_cast<T*>(ResolveErased(typeid(std::remove_cv_t<T>), required));
    }
  }
  bool HasBindingErased(const std::type_info& contract) const;
  void* ResolveErased(const std::type_info& contract, bool required);
  std::vector<void*> ResolveAllErased(const std::type_info& contract);
  // The single binding of `contract` here, else in the nearest parent that binds it.
  std::pair<di_detail::Binding*, DiContainer*> FindOne(const std::type_info& contract);
  di_detail::Instance InstanceOf(di_detail::Binding& binding);
  static void* Cast(const di_detail::Binding& binding, const std::type_info& contract, void* concrete);

  void ProcessLifecycle();
  void Tick();
  void LateTick();
  void FixedTick();

  void InjectTree(GameObject* go, const ISubContext* self);

  DiContainer* parent_;
  std::shared_ptr<DiContainer> parentAnchor_;
  std::vector<std::unique_ptr<di_detail::Binding>> bindings_;
  std::unordered_map<std::type_index, std::vector<di_detail::Binding*>> byContract_;
  std::vector<std::shared_ptr<void>> owned_;  // in creation order

  std::vector<Hooked<IInitializable>> initializables_;
  std::vector<Hooked<ITickable>> tickables_;
  std::vector<Hooked<ILateTickable>> lateTickables_;
  std::vector<Hooked<IFixedTickable>> fixedTickables_;
  std::vector<Hooked<IDisposable>> disposables_;
  std::size_t lifecycleScanned_ = 0;  // bindings already looked at for lifecycle interfaces
  std::size_t initialized_ = 0;       // initializables already called

  di_detail::TickRegistry* ticks_ = nullptr;
  int installDepth_ = 0;
  bool started_ = false;
  bool disposed_ = false;
};

}  // namespace engine

#include "engine/di/BindingBuilder.h"
