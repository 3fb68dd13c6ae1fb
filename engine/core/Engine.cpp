/*
 * Creates, copies and destroys game objects and drives their behaviours through the lifecycle and
 * the frame. Activating a behaviour puts it into call lists sorted by execution order, which Step
 * walks between the hook phases; deactivating takes it out. Destroy only marks objects dead and
 * queues them, and ProcessDestroys later makes the teardown calls and frees the memory, so raw
 * pointers used within a frame phase still point at real objects. Callbacks may re-enter almost
 * any of this, which is why lists are copied, swapped out or blanked before foreign code runs.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/CloneFixups.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneData.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

namespace engine {

Engine* Engine::current_ = nullptr;


namespace {
template <class Fn>
void Guarded(Behaviour* b, const char* what, Fn&& fn) {
  CallGuarded(typeid(*b), what, std::forward<Fn>(fn));
}

// Sequence numbers are handed out once each, so two different behaviours do not compare equal. The
// binary searches in AddTo and RemoveFrom rely on that.
bool EntryLess(int ao, std::uint64_t as, int bo, std::uint64_t bs) { return ao != bo ? ao < bo : as < bs; }

void SortByExecution(std::vector<Behaviour*>& list) {
  std::stable_sort(list.begin(), list.end(), [](Behaviour* a, Behaviour* b) {
    return EntryLess(a->ExecutionOrder(), a->creationSequence(), b->ExecutionOrder(), b->creationSequence());
  });
}
}  // namespace

Engine::Engine() {
  assert(current_ == nullptr && "one engine at a time");
  current_ = this;
  random_ = Random::Seeded(0);
}

Engine::~Engine() {
  // Objects go first, while hooks and modules still exist, because teardown runs OnDestroy
  // callbacks and the BeforeFree hooks.
  DestroyEverything();
  for (auto& h : hooks_) h.clear();
  for (auto& h : hookScratch_) h.clear();
  // Newest first; the index never names a module that is gone, even while one is destroyed.
  while (!modules_.empty()) {
    std::unique_ptr<EngineModule> last = std::move(modules_.back());
    modules_.pop_back();
    // After the pop, size() equals the index of the module just taken out: with three modules it
    // is 2, so entries naming slot 2 are dropped before that module's destructor runs.
    std::erase_if(moduleIndex_, [this](const auto& entry) { return entry.second >= modules_.size(); });
    last.reset();
  }
  MainThread::Clear();
  current_ = nullptr;
}

Engine& Engine::current() {
  assert(current_ && "no engine is running");
  return *current_;
}

Engine* Engine::currentOrNull() { return current_; }

// ---------------------------------------------------------------- frame

void Engine::Step(float unscaledDeltaSeconds) {
  if (!playing_) return;
  TimeState& t = time_;
  t.frameCount++;
  // A negative or NaN delta fails the comparison and counts as 0, so time does not run backwards.
  float unscaled = unscaledDeltaSeconds > 0.0f ? unscaledDeltaSeconds : 0.0f;
  t.unscaledDeltaTime = unscaled;
  // The cap bounds the simulated time of one frame, and so the fixed steps it runs.
  t.deltaTime = std::min(unscaled * t.timeScale, t.maximumDeltaTime);
  t.unscaledTime += unscaled;
  t.realtimeSinceStartup += unscaled;
  t.time += t.deltaTime;

  inFrame_ = true;
  MainThread::Drain();
  // What was made since the last frame (or by the queued work) starts before anything can reach it.
  RunStarts();
  RunHooks(Phase::Input);

  // Catches up in whole steps: with a step of 0.02 and time at 0.05, steps run for 0.02 and 0.04
  // and the remaining 0.01 carries over to the next frame. The small tolerance lets a step that
  // falls exactly on the current time run in spite of rounding.
  while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-7) {
    // Advanced before the calls, so FixedUpdate and the fixed hooks see the time of their own
    // step.
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedTimeStep = true;
    Walk(lists_[kFixedList], [](Behaviour* b) { Guarded(b, "FixedUpdate", [b] { b->FixedUpdate(); }); });
    RunHooks(Phase::FixedPhysics);
    RunHooks(Phase::FixedEvents);
    RunHooks(Phase::FixedWaits);
    t.inFixedTimeStep = false;
  }

  // A second round, for behaviours activated by the input hooks or the fixed steps; Walk passes
  // over those that have not started, so without it they would miss this frame's Update.
  RunStarts();
  Walk(lists_[kUpdateList], [](Behaviour* b) { Guarded(b, "Update", [b] { b->Update(); }); });
  RunHooks(Phase::TaskResume);
  RunHooks(Phase::TweenUpdate);
  Walk(lists_[kLateList], [](Behaviour* b) { Guarded(b, "LateUpdate", [b] { b->LateUpdate(); }); });
  RunHooks(Phase::LateUpdateEnd);
  RunHooks(Phase::Render);
  RunHooks(Phase::EndOfFrame);
  // Runs before the pending scene changes so they do not meet this frame's dead objects. The
  // second pass handles whatever those changes queue within the same frame.
  ProcessDestroys();
  scenes_.ProcessPending();
  ProcessDestroys();
  inFrame_ = false;
  RunHooks(Phase::FrameEnd);
  // Left to the very end, because quitting destroys the objects that the phases above work on.
  if (quitRequested_) Quit();
}

// Goes by index while the walking flag is set. During that time RemoveFrom only blanks entries and
// AddTo puts new ones aside, so no entry shifts and none is skipped or called twice. A behaviour
// newly activated during the pass gets its first call in the next one.
template <class Fn>
void Engine::Walk(CallList& list, Fn&& fn) {
  if (list.entries.empty()) return;
  list.walking = true;
  for (std::size_t i = 0; i < list.entries.size(); ++i) {
    Behaviour* b = list.entries[i].behaviour;
    if (b && b->enabledActive_ && b->started_ && b->alive()) fn(b);
  }
  Settle(list);
}

void Engine::Settle(CallList& list) {
  // Must be cleared before the loop below: with it still set, AddTo would append to list.added
  // while that list is being iterated.
  list.walking = false;
  if (list.holes) {
    std::erase_if(list.entries, [](const UpdateEntry& e) { return e.behaviour == nullptr; });
    list.holes = false;
  }
  if (list.added.empty()) return;
  for (const UpdateEntry& e : list.added) AddTo(list, e);
  list.added.clear();
}

void Engine::RunStarts() {
  // A Start may activate further behaviours, which form the next round's batch. The limit keeps an
  // endless chain from hanging the frame; whatever is left stays pending for the next call.
  for (int round = 0; round < 64 && !pendingStarts_.empty(); ++round) {
    std::vector<Behaviour*> batch;
    batch.swap(pendingStarts_);
    SortByExecution(batch);
    for (Behaviour* b : batch) {
      if (b->tornDown_) continue;
      // Cleared even when Start is not run, so a behaviour disabled before its Start is queued
      // again when it is next enabled.
      b->startPending_ = false;
      if (!b->alive() || !b->enabledActive_ || b->started_) continue;
      // Set before the call, so a behaviour that disables and enables itself inside Start does not
      // queue a second one.
      b->started_ = true;
      Guarded(b, "Start", [b] { b->Start(); });
    }
  }
}

Engine::HookId Engine::AddHook(Phase phase, std::function<void()> fn, int order) {
  auto& list = hooks_[static_cast<int>(phase)];
  auto h = std::make_shared<Hook>(Hook{nextHookId_++, order, std::move(fn)});
  // The upper bound places a hook after those of equal order, so hooks with the same order run in
  // the order they were added.
  auto pos = std::upper_bound(list.begin(), list.end(), order,
                              [](int o, const std::shared_ptr<Hook>& x) { return o < x->order; });
  list.insert(pos, h);
  return h->id;
}

void Engine::RemoveHook(HookId id) {
  for (auto& list : hooks_) {
    for (auto& h : list) {
      // Erasing is not enough: a phase that is running holds its own shared pointers in a
      // snapshot, and this flag is what stops the hook from being called from there.
      if (h->id == id) h->removed = true;
    }
    std::erase_if(list, [](const std::shared_ptr<Hook>& h) { return h->removed; });
  }
}

void Engine::RunHooks(Phase phase) {
  auto& list = hooks_[static_cast<int>(phase)];
  if (list.empty()) return;
  // A reused snapshot: hooks may add or remove hooks while they run.
  auto& snapshot = hookScratch_[static_cast<int>(phase)];
  snapshot.assign(list.begin(), list.end());
  for (std::size_t i = 0; i < snapshot.size(); ++i) {
    Hook& h = *snapshot[i];
    if (h.removed) continue;
    // An exception ends only the hook that threw it; it is logged and the rest of the phase goes
    // on.
    try {
      h.fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in engine phase: ") + e.what());
    } catch (...) {
      Log::Error("Exception in engine phase");
    }
  }
  // Drops the shared pointers, so a removed hook and what its function captured are not kept until
  // the phase next runs.
  snapshot.clear();
}

// Collects the targets first because a callback may change the list. Each one is tested again just
// before its call, since an earlier callback may have disabled or destroyed it.
void Engine::DispatchToBehaviours(const std::function<void(Behaviour*)>& fn) {
  std::vector<Behaviour*> targets;
  for (const auto& e : lists_[kAllList].entries) {
    if (e.behaviour) targets.push_back(e.behaviour);
  }
  for (const auto& e : lists_[kAllList].added) targets.push_back(e.behaviour);
  for (Behaviour* b : targets) {
    if (b->alive() && b->enabledActive_) fn(b);
  }
}

// Behaviours hear of the change before the event's subscribers. Setting the same value again
// notifies everyone again.
void Engine::SetPaused(bool paused) {
  paused_ = paused;
  DispatchToBehaviours([paused](Behaviour* b) {
    Guarded(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
  });
  pauseChanged_.Raise(paused);
}

void Engine::SetFocused(bool focused) {
  DispatchToBehaviours([focused](Behaviour* b) {
    Guarded(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
  });
  focusChanged_.Raise(focused);
}

void Engine::Quit() {
  if (quitDone_) return;
  // Set before any callback, so asking to quit from inside a quit handler returns at once.
  // Behaviours and subscribers are told while the objects still exist; only then is everything
  // destroyed, and clearing playing_ turns later steps into no-ops.
  quitDone_ = true;
  quitRequested_ = true;
  Log::Info("Application quitting");
  DispatchToBehaviours([](Behaviour* b) { Guarded(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); }); });
  quitting_.Raise();
  DestroyEverything();
  playing_ = false;
}

// ---------------------------------------------------------------- lifecycle

void Engine::EndActivationBatch() {
  // Only the end of the outermost batch does the work. The depth is already 0 when the callbacks
  // run, so what they activate outside a batch of their own is awoken immediately instead of being
  // queued.
  if (--batchDepth_ > 0) return;
  while (!batchQueue_.empty()) {
    std::vector<Behaviour*> batch;
    batch.swap(batchQueue_);
    SortByExecution(batch);
    // Cleared for the whole batch before the first callback, so a callback that opens its own
    // batch can queue a later member again.
    for (Behaviour* b : batch) b->queued_ = false;
    for (Behaviour* b : batch) {
      if (b->tornDown_ || !b->alive() || !b->gameObject()->activeInHierarchy()) continue;
      RunAwakeAndEnable(b);
    }
  }
}

void Engine::Activate(Behaviour* b) {
  if (batchDepth_ > 0) {
    // The flag keeps a behaviour from entering the queue twice, for example when its object is
    // switched off and on within one batch.
    if (!b->queued_) {
      b->queued_ = true;
      batchQueue_.push_back(b);
    }
    return;
  }
  RunAwakeAndEnable(b);
}

// Awake runs once, and also for a disabled behaviour as long as its object is active. The
// conditions are read afresh after it, because Awake may destroy the behaviour, disable it or
// deactivate its object.
void Engine::RunAwakeAndEnable(Behaviour* b) {
  if (!b->alive()) return;
  if (!b->awoken_) {
    b->awoken_ = true;
    Guarded(b, "Awake", [b] { b->Awake(); });
    if (!b->alive()) return;
  }
  if (b->enabled_ && !b->enabledActive_ && b->gameObject()->activeInHierarchy()) {
    // Flagged and listed before OnEnable is called, so a behaviour that disables itself in there
    // is properly removed and gets its OnDisable.
    b->enabledActive_ = true;
    InsertUpdate(b);
    if (!b->started_ && !b->startPending_) {
      b->startPending_ = true;
      pendingStarts_.push_back(b);
    }
    Guarded(b, "OnEnable", [b] { b->OnEnable(); });
  }
}

void Engine::Deactivate(Behaviour* b) {
  if (!b->enabledActive_) return;
  // Cleared before the callback, so a nested call returns at the test above and each enable is
  // matched by a single OnDisable.
  b->enabledActive_ = false;
  RemoveUpdate(b);
  Guarded(b, "OnDisable", [b] { b->OnDisable(); });
}

void Engine::AddTo(CallList& list, const UpdateEntry& entry) {
  if (list.walking) {
    // Disabled and enabled again within one pass: it keeps its place, as if never gone.
    if (list.holes) {
      auto hole = std::lower_bound(list.entries.begin(), list.entries.end(), entry, [](const UpdateEntry& e, const UpdateEntry& k) {
        return EntryLess(e.order, e.sequence, k.order, k.sequence);
      });
      // A blanked entry keeps its order and sequence, so the list stays sorted for this search,
      // and a match on both identifies the same behaviour.
      if (hole != list.entries.end() && hole->behaviour == nullptr && hole->order == entry.order &&
          hole->sequence == entry.sequence) {
        hole->behaviour = entry.behaviour;
        return;
      }
    }
    list.added.push_back(entry);
    return;
  }
  auto pos = std::upper_bound(list.entries.begin(), list.entries.end(), entry, [](const UpdateEntry& k, const UpdateEntry& e) {
    return EntryLess(k.order, k.sequence, e.order, e.sequence);
  });
  list.entries.insert(pos, entry);
}

void Engine::RemoveFrom(CallList& list, Behaviour* b, int order, std::uint64_t sequence) {
  // A behaviour waiting in the added list has no live entry in the main one, so finding it here
  // ends the search.
  if (std::erase_if(list.added, [b](const UpdateEntry& e) { return e.behaviour == b; }) > 0) return;
  auto pos = std::lower_bound(list.entries.begin(), list.entries.end(), std::make_pair(order, sequence),
                              [](const UpdateEntry& e, const std::pair<int, std::uint64_t>& k) {
                                return EntryLess(e.order, e.sequence, k.first, k.second);
                              });
  if (pos == list.entries.end() || pos->behaviour != b) {
    // Fallback for when ExecutionOrder now answers differently from when the entry was stored and
    // the sorted search misses it.
    pos = std::find_if(list.entries.begin(), list.entries.end(), [b](const UpdateEntry& e) { return e.behaviour == b; });
    if (pos == list.entries.end()) return;
  }
  if (list.walking) {
    pos->behaviour = nullptr;
    list.holes = true;
  } else {
    list.entries.erase(pos);
  }
}

void Engine::InsertUpdate(Behaviour* b) {
  UpdateEntry entry{b->ExecutionOrder(), b->creationSequence(), b};
  AddTo(lists_[kAllList], entry);
  if (b->frameCalls_ & Behaviour::kFixedUpdate) AddTo(lists_[kFixedList], entry);
  if (b->frameCalls_ & Behaviour::kUpdate) AddTo(lists_[kUpdateList], entry);
  if (b->frameCalls_ & Behaviour::kLateUpdate) AddTo(lists_[kLateList], entry);
}

void Engine::RemoveUpdate(Behaviour* b) {
  int order = b->ExecutionOrder();
  std::uint64_t seq = b->creationSequence();
  RemoveFrom(lists_[kAllList], b, order, seq);
  if (b->frameCalls_ & Behaviour::kFixedUpdate) RemoveFrom(lists_[kFixedList], b, order, seq);
  if (b->frameCalls_ & Behaviour::kUpdate) RemoveFrom(lists_[kUpdateList], b, order, seq);
  if (b->frameCalls_ & Behaviour::kLateUpdate) RemoveFrom(lists_[kLateList], b, order, seq);
}

void Engine::AttachComponent(Component* c) {
  // Numbered on attachment, not construction, so behaviours of equal execution order are called in
  // the order they were attached.
  c->sequence_ = nextSequence_++;
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    if (c->gameObject()->activeInHierarchy()) Activate(b);
  }
}

void Engine::OnActiveInHierarchyChanged(GameObject* go, bool) {
  // First settle the flags of the whole subtree, then make the calls.
  std::vector<GameObject*> changed;
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    Transform* p = g->transform_->parent();
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
    bool now = parentActive && g->activeSelf_;
    // An unchanged flag ends the descent: everything below depends on it and is already right.
    // Activating a parent thus leaves the subtree of a switched-off child alone.
    if (now == g->activeInHierarchy_) continue;
    g->activeInHierarchy_ = now;
    changed.push_back(g);
    const auto& kids = g->transform_->children();
    // Pushed in reverse because the stack pops the last one first: children A, B, C go in as C, B,
    // A and are visited as A, B, C.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
  }
  for (GameObject* g : changed) {
    if (g->tornDown_) continue;
    for (Component* c : g->components()) {
      auto* b = dynamic_cast<Behaviour*>(c);
      if (!b) continue;
      // Reads the flag as it is now, not as it was settled above, because an earlier callback may
      // have switched the object again.
      if (g->activeInHierarchy_) {
        Activate(b);
      } else {
        Deactivate(b);
      }
    }
  }
}

// ---------------------------------------------------------------- objects

GameObject* Engine::NewGameObject(std::string name, Transform* parent) {
  SceneData* scene = nullptr;
  if (parent) {
    scene = FindScene(parent->gameObject()->sceneHandle_);
  }
  if (!scene) scene = scenes_.TargetForNewObjects();
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene ? scene->handle : 0));
  GameObject* go = owned.get();
  // From here the map owns the object, until ProcessDestroys erases its entry; the pointer
  // returned to the caller owns nothing.
  objects_.emplace(go, std::move(owned));
  auto t = std::make_unique<Transform>();
  t->gameObject_ = go;
  t->sequence_ = nextSequence_++;
  go->transform_ = t.get();
  go->components_.push_back(std::move(t));
  if (scene) scene->roots.push_back(go);
  if (parent) go->transform_->SetParent(parent, false);
  return go;
}

// Marks the object, and for a game object its whole tree, dead at once, but leaves the callbacks
// and the freeing to ProcessDestroys. Null and already dead objects are ignored, so repeated calls
// are harmless.
void Engine::Destroy(Object* object, float delay) {
  if (!object || !object->alive()) return;
  if (delay > 0.0f) {
    // Due in scaled time: a delay of 2 asked for at time 10 falls due at 12, and does not advance
    // while the time scale is 0. The token is stored instead of a pointer because the object may
    // be gone by then.
    delayedDestroys_.push_back({object->lifeToken(), time_.time + delay});
    return;
  }
  // The watcher hears of the dead only once the whole tree is marked.
  std::vector<std::shared_ptr<LifeToken>> watched;
  auto mark = [&](Object* o) {
    if (destroyWatcher_ && o->lifeToken()->watched) watched.push_back(o->lifeToken());
    o->MarkDead();
  };
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      mark(g);
      for (auto& c : g->components_) {
        if (c->alive()) mark(c.get());
      }
      for (Transform* child : g->transform_->children()) stack.push_back(child->gameObject());
    }
    destroyQueue_.push_back(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("Can't destroy Transform component of '" + c->gameObject()->name() +
                 "'. Destroy the GameObject instead.");
      return;
    }
    mark(c);
    destroyQueue_.push_back(c);
  } else {
    // Only marked: the queue is for game objects and components, which ProcessDestroys knows how
    // to tear down.
    mark(object);
  }
  for (const auto& token : watched) {
    // Tested on each turn because the watcher may remove itself during a call.
    if (destroyWatcher_) destroyWatcher_(token);
  }
}

void Engine::ProcessDestroys() {
  if (!delayedDestroys_.empty()) {
    std::vector<DelayedDestroy> due;
    // Due entries are gathered first and destroyed after the scan, since Destroy may call the
    // watcher, which could add a delayed destroy to the list being scanned.
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
      if (!d.token->target) return true;
      if (d.due <= time_.time + 1e-9) {
        due.push_back(d);
        return true;
      }
      return false;
    });
    for (auto& d : due) {
      if (d.token->target) Destroy(d.token->target, 0.0f);
    }
  }
  if (destroyQueue_.empty()) return;

  std::vector<GameObject*> freedObjects;
  std::vector<std::unique_ptr<Component>> freedComponents;
  // OnDisable and OnDestroy may destroy more objects, which the next round picks up. Anything left
  // after the last round stays queued for the next call.
  for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
    std::vector<Object*> queue;
    queue.swap(destroyQueue_);
    for (Object* o : queue) {
      // Covers an object queued in its own right and also torn down with its parent. Reading the
      // flag works because nothing is freed until all rounds are over.
      if (o->tornDown_) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        TearDown(go);
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
          GameObject* g = stack.back();
          stack.pop_back();
          freedObjects.push_back(g);
          for (Transform* child : g->transform_->children()) stack.push_back(child->gameObject());
        }
        // Takes the dead tree out of a surviving parent's child list, which would otherwise keep a
        // pointer to freed memory.
        go->transform_->DetachFromParent();
        scenes_.ForgetRoot(go);
      } else if (auto* c = static_cast<Component*>(o); c->gameObject_) {
        TearDownComponent(c);
        auto& list = c->gameObject_->components_;
        for (auto it = list.begin(); it != list.end(); ++it) {
          if (it->get() == c) {
            // Ownership moves out of the object's list, but the component lives on until this
            // function returns, after the BeforeFree hooks and the clean-up of the queues.
            freedComponents.push_back(std::move(*it));
            list.erase(it);
            break;
          }
        }
      }
    }
  }
  RunHooks(Phase::BeforeFree);
  auto isGone = [](Behaviour* b) { return b->tornDown_; };
  // Must come before the objects are erased: the test reads each behaviour's own flag, and a
  // pointer left in either queue would dangle.
  std::erase_if(pendingStarts_, isGone);
  std::erase_if(batchQueue_, isGone);
  for (GameObject* g : freedObjects) objects_.erase(g);
}

void Engine::TearDown(GameObject* go) {
  std::vector<GameObject*> nodes;
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    nodes.push_back(g);
    const auto& kids = g->transform_->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
  }
  // Every disable of the tree before any destroy. Its components are already marked dead, so
  // the list of live components would be empty here.
  for (GameObject* g : nodes) {
    // Goes by index and re-reads the size, because an OnDisable may attach a component and make
    // the vector reallocate.
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->tornDown_) continue;
      if (auto* b = dynamic_cast<Behaviour*>(c)) Deactivate(b);
    }
  }
  for (GameObject* g : nodes) {
    std::vector<Component*> comps;
    for (auto& c : g->components_) comps.push_back(c.get());
    for (Component* c : comps) TearDownComponent(c);
    g->MarkDead();
    g->tornDown_ = true;
  }
}

// Also serves a single destroyed component, which is disabled here; within a tree the earlier pass
// has done that and Deactivate returns at once. OnDestroy is only for behaviours that were awoken,
// so one that never became active is dropped without a call.
void Engine::TearDownComponent(Component* c) {
  if (c->tornDown_) return;
  c->MarkDead();
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    Deactivate(b);
    if (b->awoken_) Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
  }
  c->tornDown_ = true;
}

void Engine::DestroyEverything() {
  // Callbacks may create new objects during teardown, so it repeats until none are left, with a
  // limit in case they keep doing so.
  for (int round = 0; round < 16 && !objects_.empty(); ++round) {
    std::vector<GameObject*> roots;
    for (auto& [key, go] : objects_) {
      if (!go->transform_->parent() && !go->tornDown_) roots.push_back(go.get());
    }
    // The map is keyed by address, so sorting by the transform's sequence makes the teardown order
    // follow creation. Children need no entry because they go with their root.
    std::sort(roots.begin(), roots.end(),
              [](GameObject* a, GameObject* b) { return a->transform_->creationSequence() < b->transform_->creationSequence(); });
    for (GameObject* r : roots) Destroy(r, 0.0f);
    ProcessDestroys();
  }
  delayedDestroys_.clear();
}

void Engine::MoveToScene(GameObject* root, int sceneHandle) {
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->sceneHandle_ = sceneHandle;
    for (Transform* child : g->transform_->children()) stack.push_back(child->gameObject());
  }
}

GameObject* Engine::CloneObject(GameObject* original, Transform* parent, bool worldPositionStays,
                                const Prepare& prepare) {
  if (!IsAlive(original)) {
    Log::Error("The object you want to instantiate is null.");
    return nullptr;
  }
  // Declared first and so destroyed last: Awake and OnEnable of the copies wait until prepare, the
  // fix-ups and OnCloned are done, or longer when an outer batch is open.
  ActivationBatch batch;
  CloneMap map;
  // Ends the copy's fix-ups even when a copy constructor throws.
  struct FixupScope {
    const CloneMap& map;
    explicit FixupScope(const CloneMap& m) : map(m) { CloneFixups::Begin(); }
    ~FixupScope() {
      if (!done) CloneFixups::End(map);
    }
    void End() {
      // Set before the fix-ups run; if one throws, the destructor must not call End again, which
      // would pop the list of an enclosing copy.
      done = true;
      CloneFixups::End(map);
    }
    bool done = false;
  } fixups(map);
  std::vector<Component*> copies;
  std::function<GameObject*(GameObject*, Transform*)> copyTree = [&](GameObject* src, Transform* under) {
    GameObject* dst = NewGameObject(src->name(), under);
    map.Add(src, dst);
    dst->tag_ = src->tag_;
    dst->layer_ = src->layer_;
    Transform* st = src->transform_;
    // A derived transform type is copied by its own cloner, so dst->transform_ is read only after
    // this, in case it has been replaced.
    if (st->cloner_ && typeid(*st) != typeid(Transform)) {
      st->cloner_(*st, *dst);
    }
    Transform* dt = dst->transform_;
    dt->SetLocalPosition(st->localPosition());
    dt->SetLocalRotation(st->localRotation());
    dt->SetLocalScale(st->localScale());
    map.Add(st, dt);
    copies.push_back(dt);
    dst->SetActive(src->activeSelf_);
    for (Component* c : src->components()) {
      if (c == st) continue;
      if (!c->cloner_) {
        Log::Warning("Component " + DemangledName(typeid(*c)) + " of '" + src->name() + "' cannot be copied");
        continue;
      }
      Component* copy = c->cloner_(*c, *dst);
      map.Add(c, copy);
      copies.push_back(copy);
    }
    for (Transform* child : st->children()) copyTree(child->gameObject(), dt);
    return dst;
  };
  // Built without a parent and attached only when complete, so copying an object to a place under
  // itself does not walk into the growing copy.
  GameObject* root = copyTree(original, nullptr);
  root->SetName(original->name() + "(Clone)");
  if (parent) root->transform_->SetParent(parent, worldPositionStays);
  // Without a parent the copied local pose would be taken as the world pose. An original at local
  // (1,0,0) under an unrotated, unscaled parent at (5,0,0) has to end at (6,0,0). Only a copy
  // under a parent with worldPositionStays false keeps the local values.
  if (worldPositionStays || !parent) {
    root->transform_->SetPositionAndRotation(original->transform_->position(), original->transform_->rotation());
  }
  if (prepare) prepare(*root);
  // By now the map holds the whole tree, so references between siblings can be resolved whichever
  // was copied first.
  fixups.End();
  for (Component* c : copies) c->OnCloned(map);
  return root;
}

GameObject* Engine::Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays,
                                const Prepare& prepare) {
  return InstantiatePrefab(prefab, parent, worldPositionStays, prepare);
}

GameObject* Engine::InstantiatePrefab(const Prefab& prefab, Transform* parent, bool worldPositionStays,
                                      const Prepare& prepare) {
  if (prefab.original()) return CloneObject(prefab.original(), parent, worldPositionStays, prepare);
  if (!prefab.builder()) {
    Log::Error("The object you want to instantiate is null.");
    return nullptr;
  }
  ActivationBatch batch;
  GameObject* root = NewGameObject(prefab.name(), nullptr);
  try {
    prefab.builder()(*root);
  } catch (const std::exception& e) {
    // A builder that throws does not stop the call: the object is returned with whatever was built
    // up to then.
    Log::Error("Template '" + prefab.name() + "' failed to build: " + e.what());
  }
  root->SetName(prefab.name() + "(Clone)");
  if (parent) root->transform_->SetParent(parent, worldPositionStays);
  // The builder may have destroyed its own root, in which case there is nothing to prepare.
  if (prepare && root->alive()) prepare(*root);
  return root;
}

// Visits parents before children, in root and sibling order, with the kept-across-scenes objects
// last. The walk as a whole ends as soon as fn returns false.
void Engine::ForEachObject(const std::function<bool(GameObject*)>& fn, bool includeInactive) const {
  std::vector<const SceneData*> scenes;
  for (auto& s : scenes_.loaded()) scenes.push_back(s.get());
  if (const SceneData* kept = scenes_.dontDestroyIfMade()) scenes.push_back(kept);
  for (const SceneData* s : scenes) {
    std::vector<GameObject*> stack(s->roots.rbegin(), s->roots.rend());
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      if (!g->alive()) continue;
      // Leaving out an inactive object leaves out its subtree too, which is right because nothing
      // below it can be active in the hierarchy.
      if (!includeInactive && !g->activeInHierarchy_) continue;
      if (!fn(g)) return;
      const auto& kids = g->transform_->children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
  }
}

const SceneData* Engine::SceneRecord(int handle) const { return scenes_.Record(handle); }

}  // namespace engine
