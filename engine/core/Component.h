#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class CloneMap;

// Something attached to a game object. Copying a component (for a copied object) copies its
// fields; the copy belongs to no object until it is attached.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;
  const std::string& name() const;
  void SetName(std::string name) override;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Called on the copy after a whole object tree was copied, so that references into the
  // copied tree can be pointed at the copies.
  virtual void OnCloned(const CloneMap& map) { (void)map; }

  // Order among component types for awake, enable, start and the per-frame calls.
  virtual int ExecutionOrder() const { return 0; }

  std::uint64_t creationSequence() const { return sequence_; }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  std::uint64_t sequence_ = 0;
  Component* (*cloner_)(const Component&, GameObject&) = nullptr;
};

// A component that can be switched on and off and receives the lifecycle calls.
class Behaviour : public Component {
 public:
  // The per-frame calls; a behaviour is listed only for those its type overrides.
  enum FrameCalls : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllFrameCalls = 7 };

  Behaviour() = default;
  Behaviour(const Behaviour& other);

  // The per-frame calls type T overrides (a declaration the engine cannot see counts as one).
  template <class T>
  static constexpr std::uint8_t FrameCallsOf() {
    std::uint8_t calls = 0;
    if constexpr (Overrides<T, 0>()) calls |= kFixedUpdate;
    if constexpr (Overrides<T, 1>()) calls |= kUpdate;
    if constexpr (Overrides<T, 2>()) calls |= kLateUpdate;
    return calls;
  }
  std::uint8_t frameCalls() const { return frameCalls_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const { return enabledActive_; }

 protected:
  friend class Engine;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  // Whether T's declaration of the call is its own (or an intermediate class's); an inaccessible
  // one is a redeclaration, so it counts too.
  template <class T, int Call>
  static constexpr bool Overrides() {
    if constexpr (Call == 0) {
      if constexpr (requires { &T::FixedUpdate; }) {
        return !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
      } else {
        return true;
      }
    } else if constexpr (Call == 1) {
      if constexpr (requires { &T::Update; }) {
        return !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
      } else {
        return true;
      }
    } else {
      if constexpr (requires { &T::LateUpdate; }) {
        return !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
      } else {
        return true;
      }
    }
  }

  std::uint8_t frameCalls_ = kAllFrameCalls;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledActive_ = false;  // OnEnable ran and OnDisable has not
  bool startPending_ = false;
  bool queued_ = false;  // waiting in an activation batch
};

}  // namespace engine

// Component's template members need the full object model.
#include "engine/core/Transform.h"
