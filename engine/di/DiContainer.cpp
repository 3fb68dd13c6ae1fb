/*
 * Resolves contracts to objects and drives those objects through their lifecycle. FindOne picks a
 * binding and the container holding it, InstanceOf makes or reuses the object there, and Cast
 * converts its pointer to the requested contract. Start, and later each outermost Install, run
 * ProcessLifecycle, which makes the lifecycle objects of bindings not yet scanned, joins the
 * TickRegistry and calls Initialize. Dispose takes this down in reverse. Prefab copies are
 * injected by walking their tree until another context takes over.
 */
#include "engine/di/DiContainer.h"

#include "engine/core/Guarded.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IFixedTickable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"
#include "engine/di/TickRegistry.h"

namespace engine {

namespace {

// The types being made, outermost first, for error messages. Resolution runs on the main thread.
std::vector<const std::type_info*>& ResolveStack() {
  // One stack for all containers, so an error shows the whole chain even when it crosses into a
  // parent.
  static std::vector<const std::type_info*> stack;
  return stack;
}

std::string Chain() {
  const auto& stack = ResolveStack();
  if (stack.empty()) return {};
  std::string out = " (while making ";
  // Walks from innermost to outermost: with A being made and B needed by it, the text is " (while
  // making 'B' for 'A')". Testing before the decrement keeps the unsigned index from wrapping.
  for (std::size_t i = stack.size(); i-- > 0;) {
    out += "'" + DemangledName(*stack[i]) + "'";
    if (i > 0) out += " for ";
  }
  return out + ")";
}

// Undoes the mark on exceptions too. Otherwise a failed attempt would leave the binding marked,
// and the next resolve would report a false cycle.
class ResolvingGuard {
 public:
  explicit ResolvingGuard(di_detail::Binding& b) : binding_(b) {
    binding_.resolving = true;
    ResolveStack().push_back(b.concrete);
  }
  ~ResolvingGuard() {
    binding_.resolving = false;
    ResolveStack().pop_back();
  }
  ResolvingGuard(const ResolvingGuard&) = delete;
  ResolvingGuard& operator=(const ResolvingGuard&) = delete;

 private:
  di_detail::Binding& binding_;
};

template <class I, class Fn>
void CallGuarded(I* target, const std::shared_ptr<LifeToken>& life, const char* what, Fn&& fn) {
  // A null token means there is no engine lifetime to check, so the call goes ahead. A token with
  // an empty target means the object is destroyed, and it must be skipped before anything below
  // touches it.
  if (life && !life->target) return;
  // The engine:: qualifier selects the general function instead of this template.
  engine::CallGuarded(typeid(*target), what, [&] { fn(target); });
}

bool Binds(const di_detail::Binding& b, const std::type_info& contract) {
  for (const auto& c : b.contracts) {
    // Compares the type_info objects themselves, since one type may have several of them at
    // different addresses across shared libraries.
    if (*c.type == contract) return true;
  }
  return false;
}

}  // namespace

DiContainer::DiContainer(DiContainer* parent) : parent_(parent) {
  // Gives null, without throwing, for a parent not held by a shared_ptr; then only the raw pointer
  // remains and the parent has to outlive this container.
  if (parent) parentAnchor_ = parent->weak_from_this().lock();
}

DiContainer::~DiContainer() { Dispose(); }

void DiContainer::Install(Installer& installer) {
  // Counts nested installs, so that nothing is made before the outermost installer has finished
  // binding. With one nested install the depth goes 1, 2, 1, 0, and only the 0 triggers the
  // lifecycle.
  ++installDepth_;
  try {
    installer.InstallBindings(*this);
  } catch (...) {
    // Keeps the count right after a failure, or later installs would be taken for nested ones.
    // Bindings added before the throw remain.
    --installDepth_;
    throw;
  }
  if (--installDepth_ == 0 && started_) ProcessLifecycle();
}

void DiContainer::Start() {
  if (started_) return;
  // Set before processing, so that an Install called from an Initialize is handled at once.
  started_ = true;
  ProcessLifecycle();
}

void DiContainer::Register(std::unique_ptr<di_detail::Binding> binding) {
  // The index stores raw pointers; they stay valid as bindings_ grows because each Binding lives
  // on the heap.
  for (const auto& c : binding->contracts) byContract_[std::type_index(*c.type)].push_back(binding.get());
  bindings_.push_back(std::move(binding));
}

bool DiContainer::HasBindingErased(const std::type_info& contract) const {
  for (const DiContainer* c = this; c; c = c->parent_) {
    auto it = c->byContract_.find(std::type_index(contract));
    // Several bindings also count as true, although resolving a single one would then throw.
    if (it != c->byContract_.end() && !it->second.empty()) return true;
  }
  return false;
}

std::pair<di_detail::Binding*, DiContainer*> DiContainer::FindOne(const std::type_info& contract) {
  for (DiContainer* c = this; c; c = c->parent_) {
    auto it = c->byContract_.find(std::type_index(contract));
    if (it == c->byContract_.end() || it->second.empty()) continue;
    // Ambiguity is judged per container: one binding here hides two in the parent, but two here
    // throw whatever the parent has.
    if (it->second.size() > 1) {
      throw DiException("Found " + std::to_string(it->second.size()) + " bindings for '" + DemangledName(contract) +
                        "' where one was expected" + Chain());
    }
    // The owner is returned so that the object is made, cached and given its dependencies there.
    return {it->second.front(), c};
  }
  return {nullptr, nullptr};
}

void* DiContainer::ResolveErased(const std::type_info& contract, bool required) {
  auto [binding, owner] = FindOne(contract);
  if (!binding) {
    if (!required) return nullptr;
    throw DiException("Unable to resolve '" + DemangledName(contract) + "': no binding" + Chain());
  }
  // The raw pointer outlives the temporary Instance because the container, the binding or an
  // outside owner holds the object.
  return Cast(*binding, contract, owner->InstanceOf(*binding).object.get());
}

std::vector<void*> DiContainer::ResolveAllErased(const std::type_info& contract) {
  std::vector<void*> out;
  // Unlike FindOne, this goes on through all parents, and having no binding gives an empty list.
  for (DiContainer* c = this; c; c = c->parent_) {
    auto it = c->byContract_.find(std::type_index(contract));
    if (it == c->byContract_.end()) continue;
    std::vector<di_detail::Binding*> list = it->second;  // making one may add bindings
    for (di_detail::Binding* b : list) out.push_back(Cast(*b, contract, c->InstanceOf(*b).object.get()));
  }
  return out;
}

di_detail::Instance DiContainer::InstanceOf(di_detail::Binding& binding) {
  const bool single = binding.scope == di_detail::Scope::Single;
  if (single && binding.hasSingle) {
    // A cached engine object may have been destroyed since it was made. Throwing here avoids
    // handing out a dangling pointer or quietly making a second one.
    if (binding.single.life && !binding.single.life->target) {
      throw DiException("The single instance of '" + DemangledName(*binding.concrete) + "' has been destroyed" +
                        Chain());
    }
    return binding.single;
  }
  if (!binding.provider) {
    throw DiException("The binding of '" + DemangledName(*binding.contracts.front().type) +
                      "' has no source: bind it To a concrete class or give it a From..." + Chain());
  }
  // The flag is still set while the binding's own provider runs. If A needs B and B needs A, the
  // second request for A ends here with both names in the message.
  if (binding.resolving) {
    throw DiException("Circular dependency on '" + DemangledName(*binding.concrete) + "'" + Chain());
  }
  di_detail::Instance made;
  {
    ResolvingGuard guard(binding);
    made = binding.provider(*this);
    // Checked while the guard is alive, so the message includes this binding in the chain.
    if (!made.object) {
      throw DiException("The source of '" + DemangledName(*binding.concrete) + "' gave nothing" + Chain());
    }
  }
  // Added after the provider returns, so dependencies made inside it come earlier in the list and
  // are released later.
  if (made.owned) owned_.push_back(made.object);
  if (single) {
    binding.single = made;
    // Reached only on success, so a failed single can be tried again.
    binding.hasSingle = true;
  }
  return made;
}

void* DiContainer::Cast(const di_detail::Binding& binding, const std::type_info& contract, void* concrete) {
  for (const auto& c : binding.contracts) {
    if (*c.type == contract) return c.cast(concrete);
  }
  return nullptr;  // not reached: bindings are found through their contracts
}

void DiContainer::ProcessLifecycle() {
  // Making one object may bind more (an installer run from a factory); those are seen in turn.
  for (; lifecycleScanned_ < bindings_.size(); ++lifecycleScanned_) {
    // The reference survives bindings being added while the object is made, since the Binding
    // itself does not move.
    di_detail::Binding& b = *bindings_[lifecycleScanned_];
    const bool init = Binds(b, typeid(IInitializable));
    const bool tick = Binds(b, typeid(ITickable));
    const bool late = Binds(b, typeid(ILateTickable));
    const bool fixed = Binds(b, typeid(IFixedTickable));
    const bool dispose = Binds(b, typeid(IDisposable));
    // Other bindings are not made here and wait until something resolves them.
    if (!(init || tick || late || fixed || dispose)) continue;
    // One instance serves all lifecycle interfaces of the binding. For a transient binding it is
    // separate from the objects later resolves return.
    di_detail::Instance inst = InstanceOf(b);
    void* obj = inst.object.get();
    if (init) initializables_.push_back({static_cast<IInitializable*>(Cast(b, typeid(IInitializable), obj)), inst.life});
    if (tick) tickables_.push_back({static_cast<ITickable*>(Cast(b, typeid(ITickable), obj)), inst.life});
    if (late) lateTickables_.push_back({static_cast<ILateTickable*>(Cast(b, typeid(ILateTickable), obj)), inst.life});
    if (fixed) {
      fixedTickables_.push_back({static_cast<IFixedTickable*>(Cast(b, typeid(IFixedTickable), obj)), inst.life});
    }
    if (dispose) disposables_.push_back({static_cast<IDisposable*>(Cast(b, typeid(IDisposable), obj)), inst.life});
  }
  // Joins the registry once, and only when there is something to tick; a later install can still
  // bring the first tickable.
  if (!ticks_ && (!tickables_.empty() || !lateTickables_.empty() || !fixedTickables_.empty())) {
    if (Engine* engine = Engine::currentOrNull()) {
      ticks_ = &engine->Module<di_detail::TickRegistry>();
      ticks_->Add(this);
    } else {
      Log::Warning("DiContainer started without a running engine: its tickables will not tick");
    }
  }
  // A shared index: an Initialize that installs more initializes those once, in the nested call.
  while (initialized_ < initializables_.size()) {
    // Copied because Initialize may install more and reallocate the vector. The index moves on
    // before the call, so a nested run starts with the next entry.
    Hooked<IInitializable> next = initializables_[initialized_++];
    CallGuarded(next.target, next.life, "Initialize", [](IInitializable* t) { t->Initialize(); });
  }
}

// Index loops: a tick may bind and start more tickables.
void DiContainer::Tick() {
  // The size is read on each pass, so tickables added during a Tick run in the same round, and no
  // iterator is held that growth could invalidate.
  for (std::size_t i = 0; i < tickables_.size(); ++i) {
    CallGuarded(tickables_[i].target, tickables_[i].life, "Tick", [](ITickable* t) { t->Tick(); });
  }
}

void DiContainer::LateTick() {
  for (std::size_t i = 0; i < lateTickables_.size(); ++i) {
    CallGuarded(lateTickables_[i].target, lateTickables_[i].life, "LateTick", [](ILateTickable* t) { t->LateTick(); });
  }
}

void DiContainer::FixedTick() {
  for (std::size_t i = 0; i < fixedTickables_.size(); ++i) {
    CallGuarded(fixedTickables_[i].target, fixedTickables_[i].life, "FixedTick",
                [](IFixedTickable* t) { t->FixedTick(); });
  }
}

void DiContainer::Dispose() {
  if (disposed_) return;
  // Set first, so a Dispose call made from a disposable returns at once.
  disposed_ = true;
  if (ticks_) {
    // Leaves the registry before anything is torn down.
    ticks_->Remove(this);
    ticks_ = nullptr;
  }
  tickables_.clear();
  lateTickables_.clear();
  fixedTickables_.clear();
  // Runs while the made objects still exist, so a disposable can use its dependencies.
  for (std::size_t i = disposables_.size(); i-- > 0;) {
    CallGuarded(disposables_[i].target, disposables_[i].life, "Dispose", [](IDisposable* t) { t->Dispose(); });
  }
  disposables_.clear();
  initializables_.clear();
  initialized_ = 0;
  // Drops the cached shares first, so that the reverse loop over owned_ decides the order in which
  // the container lets objects go.
  for (auto& b : bindings_) {
    b->single = {};
    b->hasSingle = false;
  }
  while (!owned_.empty()) owned_.pop_back();
  // The index points into bindings_, so it is emptied first.
  byContract_.clear();
  bindings_.clear();
}

GameObject* DiContainer::InstantiatePrefab(const Prefab& prefab, Transform* parent) {
  if (!prefab.IsValid()) throw DiException("The template '" + prefab.name() + "' to copy is empty" + Chain());
  // Holds back Awake on the copy until injection has finished.
  ActivationBatch batch;
  GameObject* go = Object::Instantiate(prefab, parent);
  if (!go) throw DiException("The template '" + prefab.name() + "' could not be copied" + Chain());
  try {
    InjectGameObject(go);
  } catch (...) {
    // A partly injected copy is not left in the scene.
    Object::Destroy(go);
    throw;
  }
  return go;
}

void DiContainer::InjectGameObject(GameObject* go) { InjectTree(go, nullptr); }

// Passing `self` stops the walk from handing the tree back to the component that is injecting it.
void DiContainer::InjectContextTree(GameObject* go, const ISubContext& self) { InjectTree(go, &self); }

void DiContainer::InjectTree(GameObject* go, const ISubContext* self) {
  if (!IsAlive(go)) return;
  for (ISubContext* context : go->GetComponents<ISubContext>()) {
    if (context != self) {
      context->InstallFrom(*this);
      // The whole subtree now belongs to that context: neither this object's components nor its
      // children are injected from here.
      return;
    }
  }
  for (IInjectable* target : go->GetComponents<IInjectable>()) target->InjectDependencies(*this);
  Transform* t = go->transform();
  // A snapshot, because injecting one child may destroy or move others. A child destroyed
  // meanwhile is dropped by the check at the top.
  std::vector<Ref<GameObject>> children;
  children.reserve(static_cast<std::size_t>(t->childCount()));
  for (int i = 0; i < t->childCount(); ++i) children.emplace_back(t->GetChild(i)->gameObject());
  // Null, because the exception for `self` applies only to its own object; contexts further down
  // take over their trees.
  for (const Ref<GameObject>& child : children) InjectTree(child.get(), nullptr);
}

}  // namespace engine
