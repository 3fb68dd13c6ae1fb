#pragma once

#include "engine/physics/CountedListener.h"

namespace engine {

class Collision2D;

// The 2D counterpart of ICollisionHandler, called after the physics step.
class ICollisionHandler2D : public CountedListener<ICollisionHandler2D> {
 public:
  virtual ~ICollisionHandler2D() = default;
  virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
  virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
  virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
};

}  // namespace engine
