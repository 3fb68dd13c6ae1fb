#pragma once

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
  void DeliverTrigger(ContactPhase phase, Collider* self, Collider* other);
  void DeliverCollision(ContactPhase phase, Collider* self, const Collision& collision);

  Tracker tracker_;
  std::vector<Tracker::Event> events_;
  std::vector<ContactPoint> mirrored_;
  physics_detail::HandlerCache<ITriggerHandler> triggerHandlers_;
  physics_detail::HandlerCache<ICollisionHandler> collisionHandlers_;
};

}  // namespace engine
