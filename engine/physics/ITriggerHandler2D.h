#pragma once

#include "engine/physics/CountedListener.h"

namespace engine {

class Collider2D;

// The 2D counterpart of ITriggerHandler, called after the physics step.
class ITriggerHandler2D : public CountedListener<ITriggerHandler2D> {
 public:
  virtual ~ITriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
  virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
  virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
};

}  // namespace engine
