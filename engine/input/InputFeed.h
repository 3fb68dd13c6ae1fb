#pragma once

#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

// Where input comes into the running engine. Everything fed takes effect at the next frame's
// input step, in the order fed. Positions are screen pixels with the origin at the bottom-left.
class InputFeed {
 public:
  // The window. Mouse button 0 is finger 0; while it is held, holding the mirror key (Left
  // Control unless set) adds finger 1 at the point mirrored through the screen centre, so one
  // mouse can pinch and twist.
  static void PointerDown(int button, float x, float y);
  static void PointerMove(float x, float y);
  static void PointerUp(int button, float x, float y);
  static void SetMirrorKey(KeyCode key);
  // Every finger cancelled, every key and button released (the input system does this itself
  // when the application loses focus).
  static void CancelAll();

  // Keys and text, from the window or injected.
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  static void Text(std::string_view utf8);
  // Wheel steps this frame (y up).
  static void Wheel(Vector2 delta);

  // Fingers injected directly (tests, tools). A finger id already down moves instead.
  static void FingerDown(int fingerId, Vector2 position);
  static void FingerMove(int fingerId, Vector2 position);
  static void FingerUp(int fingerId, Vector2 position);
  static void FingerUp(int fingerId);
  static void FingerCancel(int fingerId);
};

}  // namespace engine
