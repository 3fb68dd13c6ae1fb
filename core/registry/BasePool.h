#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/pool/IPoolable.h"

namespace RuzaduVaved {

// A component the object pool hands out and takes back.
class BasePool : public engine::Behaviour, public engine::IPoolable {
 public:
  engine::Event<> OnSpawnEvent;
  engine::Event<> OnDespawnEvent;

  void OnSpawn() override {
    OnSpawned();
    OnSpawnEvent.Raise();
  }
  void OnDespawn() override {
    OnDespawnEvent.Raise();
    OnDespawned();
  }

 protected:
  virtual void OnDespawned() = 0;
  virtual void OnSpawned() = 0;
};

}  // namespace RuzaduVaved
