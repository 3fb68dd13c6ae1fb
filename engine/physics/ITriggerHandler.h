#pragma once

namespace engine {

class Collider;

// Implemented by a component that wants to hear about triggers touching its object's colliders
// (or, on a body's object, the colliders of the body). Called after the physics step.
class ITriggerHandler {
 public:
  virtual ~ITriggerHandler() = default;
  virtual void OnTriggerEnter(Collider* other) { (void)other; }
  virtual void OnTriggerStay(Collider* other) { (void)other; }
  virtual void OnTriggerExit(Collider* other) { (void)other; }
};

}  // namespace engine
