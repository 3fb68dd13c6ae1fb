#pragma once

#include "engine/physics/CountedListener.h"

namespace engine {

class Collider;

// Implemented by a component that wants to hear about triggers touching its object's colliders
// (or, on a body's object, the colliders of the body). Called after the physics step, also on
// disabled components (so that one can switch itself on), never on inactive objects. A collider
// that leaves the world (disabled, deactivated, destroyed) ends its contacts without an exit.
class ITriggerHandler : public CountedListener<ITriggerHandler> {
 public:
  virtual ~ITriggerHandler() = default;
  virtual void OnTriggerEnter(Collider* other) { (void)other; }
  virtual void OnTriggerStay(Collider* other) { (void)other; }
  virtual void OnTriggerExit(Collider* other) { (void)other; }
};

}  // namespace engine
