#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneOperations.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Behaviour;
class Transform;
class Prefab;
class AsyncOperation;
struct SceneData;

// Points of the frame where engine modules plug in. One frame runs:
// time advance, main-thread queue, pending starts, Input, fixed steps (fixed updates,
// FixedPhysics, FixedEvents, FixedWaits each), pending starts again (of what was made since),
// updates, TaskResume, TweenUpdate, late updates, LateUpdateEnd, Render, EndOfFrame, deferred
// destroys and scene activation (with the scene loads asked for during the frame), FrameEnd.
// BeforeFree runs whenever destroyed objects have had their destroy calls and are about to be
// freed.
enum class Phase : int {
  Input,
  FixedPhysics,
  FixedEvents,
  FixedWaits,
  TaskResume,
  TweenUpdate,
  LateUpdateEnd,
  Render,
  EndOfFrame,
  FrameEnd,
  BeforeFree,
  Count
};

// Per-engine state of a module (tweens, tasks, physics, ...), created on first use and
// destroyed with the engine after every object is gone.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
};

struct TimeState {
  std::int64_t frameCount = 0;
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  double realtimeSinceStartup = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  bool inFixedTimeStep = false;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* currentOrNull();

  // Runs one frame with the given real frame time.
  void Step(float unscaledDeltaSeconds);

  // Application quit: OnApplicationQuit, the quitting notification, then every object torn down.
  void Quit();
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  bool isPlaying() const { return playing_; }
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  void SetFocused(bool focused);

  using HookId = std::uint64_t;
  HookId AddHook(Phase phase, std::function<void()> fn, int order = 0);
  void RemoveHook(HookId id);

  template <class T>
  T& Module() {
    auto it = moduleIndex_.find(std::type_index(typeid(T)));
    if (it != moduleIndex_.end()) return static_cast<T&>(*modules_[it->second]);
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    moduleIndex_.emplace(std::type_index(typeid(T)), modules_.size());
    modules_.push_back(std::move(made));
    return ref;
  }
  template <class T>
  T* FindModule() const {
    auto it = moduleIndex_.find(std::type_index(typeid(T)));
    return it == moduleIndex_.end() ? nullptr : static_cast<T*>(modules_[it->second].get());
  }

  TimeState& time() { return time_; }
  RandomState& random() { return random_; }

  // While a batch is open, awake and enable of activated components wait; closing the
  // outermost batch runs them sorted by execution order, then creation order.
  void BeginActivationBatch() { ++batchDepth_; }
  void EndActivationBatch();
  // A scene load or a template copy is under way: what it makes has not woken yet.
  bool InActivationBatch() const { return batchDepth_ > 0; }

  Event<bool>& pauseChanged() { return pauseChanged_; }
  Event<bool>& focusChanged() { return focusChanged_; }
  Event<>& quitting() { return quitting_; }

  // Copies a template; `prepare` runs on the copy's root (placed under `parent`) before any
  // awake and enable of the copy, so it can be put where it belongs first.
  GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays,
                          const std::function<void(GameObject&)>& prepare);

  // Every live object of the loaded scenes (pre-order), active ones only unless asked.
  void ForEachObject(const std::function<bool(GameObject*)>& fn, bool includeInactive) const;

  std::size_t liveObjectCount() const { return objects_.size(); }

  // Told, once a Destroy has marked its objects dead, of each of them whose life token is
  // watched (a module that ties something to an object's destruction). One watcher an engine.
  using DestroyWatcher = std::function<void(const std::shared_ptr<LifeToken>&)>;
  void SetDestroyWatcher(DestroyWatcher watcher) { destroyWatcher_ = std::move(watcher); }

  // The record of a loaded (or earlier unloaded) scene, or null.
  const SceneData* SceneRecord(int handle) const;

 private:
  friend class GameObject;
  friend class Transform;
  friend class Behaviour;
  friend class Object;
  friend class SceneManager;
  friend class SceneOperations;
  friend class Scene;

  struct UpdateEntry {
    int order;
    std::uint64_t sequence;
    Behaviour* behaviour;  // null: disabled while its list was walked
  };
  // Enabled behaviours on active objects, sorted by execution order, then creation. A pass
  // walks its list in place: what is disabled meanwhile leaves a hole and what is enabled
  // waits in `added`; both are settled when the pass ends.
  struct CallList {
    std::vector<UpdateEntry> entries;
    std::vector<UpdateEntry> added;
    bool walking = false;
    bool holes = false;
  };
  // All of them (pause, focus, quit), then one list for each per-frame call, holding only the
  // behaviours whose type overrides it.
  enum ListIndex { kAllList = 0, kFixedList = 1, kUpdateList = 2, kLateList = 3, kListCount = 4 };
  struct Hook {
    HookId id;
    int order;
    std::function<void()> fn;
    bool removed = false;
  };
  struct DelayedDestroy {
    std::shared_ptr<LifeToken> token;
    double due;
  };
  // objects
  GameObject* NewGameObject(std::string name, Transform* parent);
  void AttachComponent(Component* c);
  void OnActiveInHierarchyChanged(GameObject* go, bool active);
  void Activate(Behaviour* b);
  void Deactivate(Behaviour* b);
  void RunAwakeAndEnable(Behaviour* b);
  void InsertUpdate(Behaviour* b);
  void RemoveUpdate(Behaviour* b);
  void Destroy(Object* object, float delay);
  void ProcessDestroys();
  void TearDown(GameObject* go);
  void TearDownComponent(Component* c);
  void FreeObject(GameObject* go);
  using Prepare = std::function<void(GameObject&)>;
  GameObject* CloneObject(GameObject* original, Transform* parent, bool worldPositionStays,
                          const Prepare& prepare = nullptr);
  GameObject* InstantiatePrefab(const Prefab& prefab, Transform* parent, bool worldPositionStays,
                                const Prepare& prepare = nullptr);
  void MoveToScene(GameObject* root, int sceneHandle);
  void DestroyEverything();

  // frame
  void RunHooks(Phase phase);
  void RunStarts();
  template <class Fn>
  void Walk(CallList& list, Fn&& fn);
  void Settle(CallList& list);
  static void AddTo(CallList& list, const UpdateEntry& entry);
  static void RemoveFrom(CallList& list, Behaviour* b, int order, std::uint64_t sequence);
  void DispatchToBehaviours(const std::function<void(Behaviour*)>& fn);

  // scenes
  SceneData* FindScene(int handle) const { return scenes_.Find(handle); }

  static Engine* current_;

  TimeState time_;
  RandomState random_;
  bool playing_ = true;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  bool paused_ = false;
  bool inFrame_ = false;  // from the start of a frame to the end of its scene activation
  std::uint64_t nextSequence_ = 1;
  int batchDepth_ = 0;
  std::vector<Behaviour*> batchQueue_;

  std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
  CallList lists_[kListCount];
  std::vector<Behaviour*> pendingStarts_;
  std::vector<Object*> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  DestroyWatcher destroyWatcher_;

  std::vector<std::shared_ptr<Hook>> hooks_[static_cast<int>(Phase::Count)];
  std::vector<std::shared_ptr<Hook>> hookScratch_[static_cast<int>(Phase::Count)];
  HookId nextHookId_ = 1;

  SceneOperations scenes_{*this};

  Event<bool> pauseChanged_;
  Event<bool> focusChanged_;
  Event<> quitting_;

  std::unordered_map<std::type_index, std::size_t> moduleIndex_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
};

// Opens an activation batch for its lifetime.
class ActivationBatch {
 public:
  ActivationBatch() : engine_(Engine::current()) { engine_.BeginActivationBatch(); }
  ~ActivationBatch() { engine_.EndActivationBatch(); }
  ActivationBatch(const ActivationBatch&) = delete;
  ActivationBatch& operator=(const ActivationBatch&) = delete;

 private:
  Engine& engine_;
};

}  // namespace engine
