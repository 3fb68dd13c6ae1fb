#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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
  Behaviour() = default;
  Behaviour(const Behaviour& other);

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
