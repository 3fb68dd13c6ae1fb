/*
 * Lends out copies of prefabs and takes them back for reuse. Spawn reactivates the last kept copy
 * of the template or instantiates one; Despawn switches it off and parks it under the pool's root.
 * Each engine has its own PoolState, whose copies map tells pool copies from foreign objects and
 * spawned ones from kept ones. Delayed despawns wait in a list that the end-of-frame hook works
 * through. OnSpawn and OnDespawn run outside code that may destroy objects or call the pool, so
 * the bookkeeping is updated before them and checked again after.
 */
#include "engine/pool/Pool.h"

#include "engine/core/Guarded.h"

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/pool/IPoolable.h"

namespace engine {

namespace {

struct Template {
  Prefab prefab;
  std::vector<Ref<GameObject>> kept;  // the last despawned is reused first
  int maxSize = -1;
  bool canGrow = true;
};

// One copy the pool made.
struct Copy {
  Ref<GameObject> object;
  // Points to an object held by unique_ptr in templates and not removed while the state lives, so
  // it stays valid as that vector grows.
  Template* owner;
  bool spawned = false;
  std::uint64_t generation = 0;  // changes at every spawn and despawn; cancels older delayed despawns
  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale;
};

struct DelayedDespawn {
  int id;
  std::uint64_t generation;
  double due;
};

struct PoolState : EngineModule {
  explicit PoolState(Engine& e) : engine(e) {
    hook = engine.AddHook(Phase::EndOfFrame, [this] { RunDelayed(); });
  }
  // The hook captures this, so it must not outlive the state.
  ~PoolState() override { engine.RemoveHook(hook); }

  Template& TemplateFor(const Prefab& prefab) {
    for (auto& t : templates) {
      if (t->prefab == prefab) return *t;
    }
    templates.push_back(std::make_unique<Template>());
    templates.back()->prefab = prefab;
    return *templates.back();
  }
  // Unlike TemplateFor it adds nothing, so asking for a setting or a count creates no template.
  Template* FindTemplate(const Prefab& prefab) const {
    for (auto& t : templates) {
      if (t->prefab == prefab) return t.get();
    }
    return nullptr;
  }

  Copy* FindCopy(const GameObject* go) {
    if (!IsAlive(go)) return nullptr;
    auto it = copies.find(go->GetInstanceID());
    return it == copies.end() ? nullptr : &it->second;
  }

  Transform* Root() {
    if (!root) {
      root = GameObject::Create("[Pool]");
      Object::DontDestroyOnLoad(root.get());
      root->SetActive(false);
    }
    return root->transform();
  }

  // Forgets copies that were destroyed; amortised over the copies made.
  void Prune() {
    if (copies.size() < pruneAt) return;
    std::erase_if(copies, [](const auto& entry) { return !entry.second.object; });
    // With 40 live copies left the next sweep waits for 80 entries; with 10 left, for 64.
    pruneAt = std::max<std::size_t>(64, copies.size() * 2);
  }

  Copy& Track(GameObject* go, Template& owner) {
    Prune();
    Transform* t = go->transform();
    Copy& c = copies[go->GetInstanceID()];
    c = Copy{go, &owner, false, 0, t->localPosition(), t->localRotation(), t->localScale()};
    return c;
  }

  void RunDelayed() {
    if (delayed.empty()) return;
    double now = engine.time().time + 1e-9;
    std::vector<DelayedDespawn> due;
    // Due entries are moved out first, since an OnDespawn called below may schedule more and grow
    // this list.
    std::erase_if(delayed, [&](const DelayedDespawn& d) {
      if (d.due > now) return false;
      due.push_back(d);
      return true;
    });
    for (const DelayedDespawn& d : due) {
      auto it = copies.find(d.id);
      if (it == copies.end() || !it->second.object || !it->second.spawned) continue;
      // A new copy scheduled at generation 0, then despawned (1) and spawned again (2), no longer
      // matches its entry, so the old delay doesn't cut the new use short.
      if (it->second.generation != d.generation) continue;
      Pool::Despawn(it->second.object.get());
    }
  }

  Engine& engine;
  Engine::HookId hook;
  std::vector<std::unique_ptr<Template>> templates;
  std::map<int, Copy> copies;  // by instance id, so in creation order
  std::size_t pruneAt = 64;
  std::vector<DelayedDespawn> delayed;
  Ref<GameObject> root;
};

PoolState& State() { return Engine::current().Module<PoolState>(); }

template <class Fn>
void CallPoolables(GameObject* go, const char* what, Fn fn) {
  for (IPoolable* p : go->GetComponentsInChildren<IPoolable>(true)) {
    auto* component = dynamic_cast<Component*>(p);
    // An earlier callback in this loop may have destroyed this component.
    if (component && !component->alive()) continue;
    CallGuarded(typeid(*p), what, [&] { fn(p); });
  }
}

GameObject* TakeKept(Template& t) {
  // References to copies destroyed while kept are dropped on the way to a live one.
  while (!t.kept.empty()) {
    Ref<GameObject> r = t.kept.back();
    t.kept.pop_back();
    if (r) return r.get();
  }
  return nullptr;
}

GameObject* SpawnCopy(const Prefab& prefab, Transform* parent, const Vector3* position, const Quaternion* rotation) {
  PoolState& s = State();
  Template& t = s.TemplateFor(prefab);
  GameObject* go = TakeKept(t);
  Copy* copy = nullptr;
  if (go) {
    copy = s.FindCopy(go);
    Transform* tr = go->transform();
    tr->SetParent(parent, false);
    // The copy comes from a root that survives scene loads; without a parent it has to be moved
    // into the active scene explicitly.
    if (!parent) SceneManager::MoveGameObjectToScene(go, SceneManager::GetActiveScene());
    tr->SetLocalPosition(copy->localPosition);
    tr->SetLocalRotation(copy->localRotation);
    tr->SetLocalScale(copy->localScale);
    // World values, so they are applied after the parent is set. Both pointers are given or both
    // are null.
    if (position) tr->SetPositionAndRotation(*position, *rotation);
    // Marked before SetActive, so code that runs on activation already sees the copy as spawned.
    copy->spawned = true;
    ++copy->generation;
    go->SetActive(true);
  } else {
    if (!t.canGrow) {
      Log::Warning("Pool: no copy of '" + prefab.name() + "' is left and its pool may not grow");
      return nullptr;
    }
    // Tracked at the template's pose, and placed before it wakes.
    go = Engine::current().Instantiate(prefab, parent, false, [&](GameObject& root) {
      copy = &s.Track(&root, t);
      copy->spawned = true;
      if (position) root.transform()->SetPositionAndRotation(*position, *rotation);
    });
    if (!go || !copy) return nullptr;
  }
  // Waking may have destroyed the copy, just as OnSpawn may below; the caller then gets null.
  if (!go->alive()) return nullptr;
  CallPoolables(go, "OnSpawn", [](IPoolable* p) { p->OnSpawn(); });
  return go->alive() ? go : nullptr;
}

}  // namespace

GameObject* Pool::Spawn(const Prefab& prefab, Transform* parent) { return SpawnCopy(prefab, parent, nullptr, nullptr); }

GameObject* Pool::Spawn(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
  return SpawnCopy(prefab, parent, &position, &rotation);
}

void Pool::Despawn(GameObject* object) {
  if (!IsAlive(object)) return;
  PoolState& s = State();
  Copy* copy = s.FindCopy(object);
  if (!copy) {
    Log::Warning("Pool: '" + object->name() + "' was not spawned from the pool; destroying it");
    Object::Destroy(object);
    return;
  }
  if (!copy->spawned) return;
  // Cleared before OnDespawn runs, so a nested Despawn of the same copy returns at the check
  // above.
  copy->spawned = false;
  ++copy->generation;
  const int id = object->GetInstanceID();
  CallPoolables(object, "OnDespawn", [](IPoolable* p) { p->OnDespawn(); });
  if (!object->alive()) return;
  copy = s.FindCopy(object);  // an OnDespawn may have cleared the pool
  if (!copy || copy->spawned) return;
  Template& t = *copy->owner;
  // Destroyed copies must not count against maxSize. With maxSize 2 and two live copies kept, this
  // one is destroyed; 0 keeps none.
  std::erase_if(t.kept, [](const Ref<GameObject>& r) { return !r; });
  if (t.maxSize >= 0 && static_cast<int>(t.kept.size()) >= t.maxSize) {
    s.copies.erase(id);
    Object::Destroy(object);
    return;
  }
  object->SetActive(false);
  object->transform()->SetParent(s.Root(), false);
  t.kept.push_back(object);
}

void Pool::Despawn(GameObject* object, float delaySeconds) {
  if (delaySeconds <= 0.0f) {
    Despawn(object);
    return;
  }
  if (!IsAlive(object)) return;
  PoolState& s = State();
  Copy* copy = s.FindCopy(object);
  if (!copy) {
    Log::Warning("Pool: '" + object->name() + "' was not spawned from the pool; destroying it");
    Object::Destroy(object, delaySeconds);
    return;
  }
  if (!copy->spawned) return;
  // Holds the id rather than the pointer, as the object may be gone by then. A delay of 2.5 asked
  // for at time 10 falls due at the end of the first frame whose time reaches 12.5.
  s.delayed.push_back({object->GetInstanceID(), copy->generation, s.engine.time().time + delaySeconds});
}

void Pool::DespawnAll() {
  // Collected first, because a Despawn can erase entries from copies, and its callbacks can spawn
  // new ones, during the walk.
  std::vector<GameObject*> out;
  for (auto& [id, copy] : State().copies) {
    if (copy.spawned && copy.object) out.push_back(copy.object.get());
  }
  for (GameObject* go : out) Despawn(go);
}

// Kept copies go with the root, being its children. Copies still handed out become foreign: a
// later Despawn of one warns and destroys it.
void Pool::Clear() {
  PoolState& s = State();
  for (auto& t : s.templates) t->kept.clear();
  s.copies.clear();
  s.delayed.clear();
  s.pruneAt = 64;
  if (s.root) Object::Destroy(s.root.get());
  s.root = nullptr;
}

void Pool::Preload(const Prefab& prefab, int count) {
  PoolState& s = State();
  Template& t = s.TemplateFor(prefab);
  std::erase_if(t.kept, [](const Ref<GameObject>& r) { return !r; });
  // Copies already kept count: with 2 kept and a count of 5 it makes 3. Neither canGrow nor
  // maxSize is looked at here.
  while (static_cast<int>(t.kept.size()) < count) {
    // Made under the switched-off root, so it wakes only when first spawned.
    GameObject* go = Object::Instantiate(prefab, s.Root());
    if (!go) return;
    Copy& copy = s.Track(go, t);
    go->SetActive(false);
    t.kept.push_back(copy.object);
  }
}

// Checked at the next despawn; copies already kept beyond the new limit are not trimmed.
void Pool::SetMaxSize(const Prefab& prefab, int maxSize) { State().TemplateFor(prefab).maxSize = maxSize; }

int Pool::MaxSize(const Prefab& prefab) {
  Template* t = State().FindTemplate(prefab);
  return t ? t->maxSize : -1;
}

void Pool::SetCanGrow(const Prefab& prefab, bool canGrow) { State().TemplateFor(prefab).canGrow = canGrow; }

bool Pool::CanGrow(const Prefab& prefab) {
  Template* t = State().FindTemplate(prefab);
  return t ? t->canGrow : true;
}

bool Pool::IsSpawned(const GameObject* object) {
  Copy* copy = State().FindCopy(object);
  return copy && copy->spawned;
}

int Pool::SpawnedCount(const Prefab& prefab) {
  PoolState& s = State();
  Template* t = s.FindTemplate(prefab);
  int n = 0;
  for (auto& [id, copy] : s.copies) {
    // For a prefab without a template t is null, which matches no owner, so the result is 0.
    if (copy.owner == t && copy.spawned && copy.object) ++n;
  }
  return n;
}

int Pool::KeptCount(const Prefab& prefab) {
  Template* t = State().FindTemplate(prefab);
  if (!t) return 0;
  int n = 0;
  // Destroyed copies stay in the list until a later call sweeps them, so its size could be too
  // high.
  for (auto& r : t->kept) {
    if (r) ++n;
  }
  return n;
}

}  // namespace engine
