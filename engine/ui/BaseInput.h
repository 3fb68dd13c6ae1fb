#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

// Where the event system reads this frame's pointers from. The standard source is the engine's
// input (StandardInput); an event system can be given another.
class BaseInput {
 public:
  virtual ~BaseInput() = default;
  virtual int touchCount() const = 0;
  virtual Touch GetTouch(int index) const = 0;
  virtual Vector2 mousePosition() const = 0;
  // Buttons 0 (left), 1 (right), 2 (middle).
  virtual bool GetMouseButtonDown(int button) const = 0;
  virtual bool GetMouseButton(int button) const = 0;
  virtual bool GetMouseButtonUp(int button) const = 0;
  virtual Vector2 mouseScrollDelta() const { return Vector2::zero(); }
};

}  // namespace engine
