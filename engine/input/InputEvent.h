#pragma once

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

// One raw event fed to the input system between frames; it takes effect at the next input step.
struct InputEvent {
  enum class Kind {
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,
    MouseMove,
    MouseDown,
    MouseUp,
    KeyDown,
    KeyUp,
    Text,
    Wheel,
    CancelAll
  };
  Kind kind = Kind::MouseMove;
  int id = 0;  // finger id, or mouse button
  Vector2 position;
  bool hasPosition = false;
  KeyCode key = KeyCode::None;
  std::string text;
};

}  // namespace engine
