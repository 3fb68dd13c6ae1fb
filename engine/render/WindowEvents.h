#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class PointerButton { Left = 1, Middle = 2, Right = 3 };

struct PointerEvent {
  PointerButton button = PointerButton::Left;
  Vector2 position;  // pixels of the drawable, origin bottom-left, y up
  bool buttonDown = false;  // for moves: whether the left button is held
};

struct KeyEvent {
  int key = 0;  // SDL key code
  std::string name;  // SDL key name ("A", "Space", "Left Shift")
  bool repeat = false;
};

// What the window hears, for the input module to subscribe to. One set per process; the
// window raises them from the Input phase of the frame, before the engine's own input work
// runs (hooks of a later order).
struct WindowEvents {
  Event<const PointerEvent&> pointerDown;
  Event<const PointerEvent&> pointerMove;
  Event<const PointerEvent&> pointerUp;
  Event<const KeyEvent&> keyDown;
  Event<const KeyEvent&> keyUp;
  Event<const std::string&> textInput;
  Event<Vector2> wheel;  // scroll steps, y up
  Event<int, int> resized;  // new drawable size in pixels
  static WindowEvents& Get();
};

}  // namespace engine
