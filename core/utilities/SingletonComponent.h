#pragma once

#include <mutex>
#include <string>

#include "core/utilities/TypeNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved::Utilities {

// A component of which the game keeps exactly one, found in the loaded scenes or created on
// first use. T derives from SingletonComponent<T> and names itself with kTypeName.
template <class T>
class SingletonComponent : public engine::Behaviour {
 public:
  static T* Instance() {
    State& s = state();
    if (s.isShuttingDown) {
      engine::Log::Info("[Singleton] Instance '" + std::string(FullTypeName<T>()) + "' already destroyed. Returning null.");
      return nullptr;
    }
    std::lock_guard guard(s.lock);
    if (!s.instance) {
      if (T* found = engine::Object::FindObjectOfType<T>()) {
        Cache(found);
      } else {
        engine::GameObject* go = engine::GameObject::Create();
        T* made = go->AddComponent<T>();
        Cache(made);
        go->SetName(std::string(ShortTypeName<T>()) + " (Singleton)");
      }
    }
    // A component added while a scene load batches activation has not run its creation step
    // yet; initialise it here so that every caller gets an initialised instance.
    InitializeCached();
    return s.instance.get();
  }

  static bool IsInitialized() { return state().isInitialized; }
  static bool HasInstance() { return state().instance && !state().isShuttingDown; }
  static bool IsShuttingDown() { return state().isShuttingDown; }

  static T* Instantiate(bool dontDestroyOnLoad) {
    if (dontDestroyOnLoad) {
      if (T* instance = Instance()) engine::Object::DontDestroyOnLoad(instance->gameObject());
    }
    return Instance();
  }

  // Back to no instance, not initialised, not shutting down (a fresh start of the game).
  static void ResetSingletonState() {
    State& s = state();
    std::lock_guard guard(s.lock);
    s.isInitialized = false;
    s.isShuttingDown = false;
    s.instance = nullptr;
    s.instanceId = 0;
  }

 protected:
  void Awake() override {
    State& s = state();
    if (!s.instance) {
      Cache(static_cast<T*>(this));
    } else if (s.instanceId != GetInstanceID()) {
      engine::Log::Error("Another instance of " + std::string(FullTypeName<T>()) + " already exists! Destroying self...");
      engine::Object::Destroy(this);
      return;
    }
    InitializeCached();
  }

  // Only the cached instance shuts the singleton down; a refused duplicate going away
  // leaves the first instance alive and initialised.
  void OnDestroy() override {
    State& s = state();
    if (s.instanceId != GetInstanceID()) return;
    s.isShuttingDown = true;
    s.isInitialized = false;
    // The engine marks a component dead before its destruction reaction, so the instance
    // being destroyed is this one.
    DeInit();
    s.instance = nullptr;
    s.instanceId = 0;
  }

  void OnApplicationQuit() override {
    State& s = state();
    if (s.instanceId != GetInstanceID()) return;
    s.isShuttingDown = true;
    s.isInitialized = false;
  }

  virtual void Init() {}
  virtual void DeInit() {}

 private:
  struct State {
    bool isInitialized = false;
    bool isShuttingDown = false;
    std::recursive_mutex lock;  // Init may ask for the instance again
    engine::Ref<T> instance;
    int instanceId = 0;
  };
  static State& state() {
    static State s;
    return s;
  }
  static void Cache(T* instance) {
    state().instance = instance;
    state().instanceId = instance->GetInstanceID();
  }
  static void InitializeCached() {
    State& s = state();
    if (s.isInitialized || !s.instance) return;
    s.isInitialized = true;
    static_cast<SingletonComponent*>(s.instance.get())->Init();
  }
};

}  // namespace RuzaduVaved::Utilities
