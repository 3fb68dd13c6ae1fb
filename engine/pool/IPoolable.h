#pragma once

namespace engine {

// A component that hears when the pool hands its object out and takes it back. Called on every
// such component of the object and of its children (inactive ones too), in component order:
// OnSpawn after the object is active again, OnDespawn before it is switched off.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void OnSpawn() = 0;
  virtual void OnDespawn() = 0;
};

}  // namespace engine
