#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

// This frame's input of the running engine: up to ten touches, the pointer and the keys. It
// changes only at the frame's input step (see InputFeed for where it comes from). The pointer
// is the mouse; while no mouse button is held, the first finger of a touch sequence also drives
// it (position and button 0), as a phone reports its touches to pointer code.
class Input {
 public:
  static int touchCount();
  // Touch `index` of this frame (0..touchCount()-1), in the order the fingers went down;
  // a default touch when out of range.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  // Off: a finger that goes down while another is on the screen is ignored until it lifts.
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  static bool simulateMouseWithTouches();
  static void SetSimulateMouseWithTouches(bool enabled);

  static Vector2 mousePosition();
  // Wheel steps this frame (y up).
  static Vector2 mouseScrollDelta();
  // Buttons 0 (left), 1 (right), 2 (middle): pressed this frame, held, released this frame.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Text typed this frame; Backspace adds '\b' and Return '\n'.
  static const std::string& inputString();
  // A key or mouse button pressed this frame / held now.
  static bool anyKeyDown();
  static bool anyKey();
};

}  // namespace engine
