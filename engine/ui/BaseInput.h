#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as the event system reads it.
struct PointerTouch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  PointerPhase phase = PointerPhase::Began;
  int tapCount = 1;
};

// Where the event system reads this frame's pointers from. The default reads the engine's input;
// an event system can be given another source.
class BaseInput {
 public:
  virtual ~BaseInput() = default;
  virtual int touchCount() const = 0;
  virtual PointerTouch GetTouch(int index) const = 0;
  virtual Vector2 mousePosition() const = 0;
  // Buttons 0 (left), 1 (right), 2 (middle).
  virtual bool GetMouseButtonDown(int button) const = 0;
  virtual bool GetMouseButton(int button) const = 0;
  virtual bool GetMouseButtonUp(int button) const = 0;
  virtual Vector2 mouseScrollDelta() const { return Vector2::zero(); }
};

}  // namespace engine
