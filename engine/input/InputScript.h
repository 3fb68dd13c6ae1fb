#pragma once

#include <string>
#include <vector>

#include "engine/input/InputScriptHandle.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

// A timed list of finger and key actions, for tests and the autoplay. Steps run one after the
// other on the frame clock (unscaled time, so a paused game still gets its input); Play starts
// the script at the next frame's input step, which is its time 0. A step of no length runs in
// the same frame as the one before it; a release that would land in the frame of its own press
// is seen on the next frame (see InputSystem). Several scripts may play at once.
class InputScript {
 public:
  struct FingerPoint {
    int finger = 0;
    Vector2 position;
  };
  struct Step {
    enum class Kind { Down, Move, Up, Wait, KeyDown, KeyUp, Text };
    Kind kind = Kind::Wait;
    std::vector<FingerPoint> fingers;
    float seconds = 0.0f;
    KeyCode key = KeyCode::None;
    std::string text;
  };

  // A drag holds still this long before it lets go, so it ends as a drop, not a flick.
  static constexpr float kDragSettleSeconds = 0.1f;

  InputScript& Down(Vector2 at, int finger = 0);
  // Straight line from where the finger is to `to`, over `seconds`.
  InputScript& MoveTo(Vector2 to, float seconds, int finger = 0);
  InputScript& Up(int finger = 0);
  InputScript& Wait(float seconds);
  // Down and up: pressed on one frame, released on the next.
  InputScript& Tap(Vector2 at, int finger = 0);
  // Down at `from`, move to `to` over `seconds`, up at once.
  InputScript& Swipe(Vector2 from, Vector2 to, float seconds, int finger = 0);
  // Down at `from`, move to `to` over `seconds`, hold still kDragSettleSeconds, up.
  InputScript& Drag(Vector2 from, Vector2 to, float seconds, int finger = 0);
  // Two fingers (firstFinger and the next id) on a horizontal line through `centre`, their
  // distance going from startDistance to endDistance over `seconds`, then both up.
  InputScript& Pinch(Vector2 centre, float startDistance, float endDistance, float seconds, int firstFinger = 0);
  // Press and release (after holdSeconds; 0 releases on the next frame).
  InputScript& Key(KeyCode key, float holdSeconds = 0.0f);
  InputScript& KeyDown(KeyCode key);
  InputScript& KeyUp(KeyCode key);
  InputScript& Type(std::string text);

  const std::vector<Step>& steps() const { return steps_; }
  // Sum of the step lengths.
  float duration() const;

  // Plays a copy of the script on the running engine.
  InputScriptHandle Play() const;

 private:
  InputScript& Add(Step step);
  std::vector<Step> steps_;
};

}  // namespace engine
