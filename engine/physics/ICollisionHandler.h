#pragma once

#include "engine/physics/CountedListener.h"

namespace engine {

class Collision;

// Implemented by a component that wants to hear about solid contacts of its object's colliders
// (or, on a body's object, the colliders of the body). Called after the physics step, on the
// same terms as ITriggerHandler. Solid pairs report only when one side is a dynamic body.
class ICollisionHandler : public CountedListener<ICollisionHandler> {
 public:
  virtual ~ICollisionHandler() = default;
  virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
  virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
  virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
};

}  // namespace engine
