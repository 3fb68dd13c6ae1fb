#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace RuzaduVaved {

// A component the object pool hands out and takes back.
class BasePool : public engine::Behaviour {
 public:
  engine::Event<> OnSpawnEvent;
  engine::Event<> OnDespawnEvent;

  virtual void OnSpawn() {
    OnSpawned();
    OnSpawnEvent.Raise();
  }
  virtual void OnDespawn() {
    OnDespawnEvent.Raise();
    OnDespawned();
  }

 protected:
  virtual void OnDespawned() = 0;
  virtual void OnSpawned() = 0;
};

}  // namespace RuzaduVaved
