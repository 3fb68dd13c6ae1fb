#pragma once

#include <vector>

#include "engine/input/InputScript.h"

namespace engine {

class InputSystem;

// One playing copy of an input script: turns its steps into input events as its time passes.
class InputScriptRun {
 public:
  explicit InputScriptRun(std::vector<InputScript::Step> steps) : steps_(std::move(steps)) {}

  // Called at each frame's input step with the frame's unscaled time; the first call is time 0.
  void Advance(float unscaledDelta, InputSystem& input);
  void Stop(InputSystem& input);
  bool done() const { return done_; }

 private:
  struct Known {
    int finger;
    Vector2 position;
  };
  void Enter(const InputScript::Step& step);
  // True when the step is over at the current time.
  bool Run(const InputScript::Step& step, InputSystem& input);
  Vector2 PositionOf(int finger, Vector2 fallback) const;
  void SetPosition(int finger, Vector2 position);

  std::vector<InputScript::Step> steps_;
  std::size_t index_ = 0;
  bool started_ = false;
  bool entered_ = false;
  bool done_ = false;
  double elapsed_ = 0.0;
  double stepStart_ = 0.0;
  std::vector<Vector2> moveFrom_;
  std::vector<int> held_;    // fingers it holds down
  std::vector<Known> known_;  // where it last put each finger
  std::vector<KeyCode> keys_;
};

}  // namespace engine
