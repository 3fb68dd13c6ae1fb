#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/HandlerDelivery.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"

class btDispatcher;

namespace engine {

class Collider;

// The contacts of the 3D world: after each step it reads Bullet's touching pairs into enter,
// stay and exit events, and in the frame's event phase delivers them to the trigger and
// collision handlers of both sides (and of their bodies' objects).
class PhysicsContacts {
 public:
  PhysicsContacts() = default;
  PhysicsContacts(const PhysicsContacts&) = delete;
  PhysicsContacts& operator=(const PhysicsContacts&) = delete;

  void Collect(btDispatcher* dispatcher);
  void Dispatch();
  // A collider leaving the simulation: its pairs are forgotten, without exits.
  void Forget(const Collider* c) { tracker_.Remove(c); }

 private:
  using Tracker = ContactTracker<Collider, ContactPoint, Vector3>;
  bool HearsTriggers(Collider* c);
  bool HearsCollisions(Collider* c);
  void DeliverTrigger(ContactPhase phase, Collider* self, Collider* other);
  void DeliverCollision(ContactPhase phase, Collider* self, const Collision& collision);

  Tracker tracker_;
  std::vector<Tracker::Event> events_;
  std::vector<ContactPoint> mirrored_;
  // Handler generations of the pass being delivered.
  std::uint64_t triggerGeneration_ = 0;
  std::uint64_t collisionGeneration_ = 0;
  // For a collider switched off by an earlier call of the same event.
  physics_detail::HandlerList<ITriggerHandler> spareTrigger_;
  physics_detail::HandlerList<ICollisionHandler> spareCollision_;
  std::vector<physics_detail::HandlerList<ITriggerHandler>::Entry> triggerScratch_;
  std::vector<physics_detail::HandlerList<ICollisionHandler>::Entry> collisionScratch_;
};

}  // namespace engine
