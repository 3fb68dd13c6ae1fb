/*
 * Plays a list of steps against its own clock, pushing input events as they fall due. Advance
 * enters each step once and runs it until it is over, going on to later steps in the same frame
 * while they finish at once. The run records the fingers and keys it holds and where it put each
 * finger, so that moves start from the right place and Stop can release everything.
 */
#include "engine/input/InputScriptRun.h"

#include <algorithm>

#include "engine/input/InputSystem.h"

namespace engine {

namespace {
// Accumulated frame times drift by float rounding; a step due within this counts as reached.
constexpr double kTimeSlack = 1e-6;

void PushFinger(InputSystem& input, InputEvent::Kind kind, int finger, Vector2 position) {
  InputEvent e;
  e.kind = kind;
  e.id = finger;
  e.position = position;
  e.hasPosition = true;
  input.Push(std::move(e));
}

void PushKey(InputSystem& input, InputEvent::Kind kind, KeyCode key) {
  InputEvent e;
  e.kind = kind;
  e.key = key;
  input.Push(std::move(e));
}
}  // namespace

void InputScriptRun::Advance(float unscaledDelta, InputSystem& input) {
  if (done_) return;
  // The first delta belongs to the time before the script began, so it is not added.
  if (started_) {
    elapsed_ += unscaledDelta;
  } else {
    started_ = true;
  }
  while (index_ < steps_.size()) {
    const InputScript::Step& step = steps_[index_];
    // Entering once fixes the start of a move; doing it every frame would restart the line from
    // the finger's current position.
    if (!entered_) {
      Enter(step);
      entered_ = true;
    }
    if (!Run(step, input)) return;
    // With 0.06 s frames, a 0.1 s step is seen to end at 0.12, and a 0.1 s move after it is
    // already a fifth along in that frame.
    stepStart_ += step.seconds;  // the timeline, not the frame that noticed the end
    ++index_;
    entered_ = false;
  }
  done_ = true;
}

void InputScriptRun::Enter(const InputScript::Step& step) {
  moveFrom_.clear();
  // A finger never placed before starts at its own target, so its move stands still.
  for (const auto& f : step.fingers) moveFrom_.push_back(PositionOf(f.finger, f.position));
}

bool InputScriptRun::Run(const InputScript::Step& step, InputSystem& input) {
  using Kind = InputScript::Step::Kind;
  const bool over = elapsed_ + kTimeSlack >= stepStart_ + step.seconds;
  switch (step.kind) {
    case Kind::Down:
      for (const auto& f : step.fingers) {
        PushFinger(input, InputEvent::Kind::FingerDown, f.finger, f.position);
        SetPosition(f.finger, f.position);
        if (std::find(held_.begin(), held_.end(), f.finger) == held_.end()) held_.push_back(f.finger);
      }
      return true;
    case Kind::Move: {
      // The length test avoids dividing by zero, and a finished move uses exactly 1 so that the
      // finger lands on its target.
      const double t = (step.seconds <= 0.0f || over) ? 1.0 : (elapsed_ - stepStart_) / step.seconds;
      for (std::size_t i = 0; i < step.fingers.size(); ++i) {
        const auto& f = step.fingers[i];
        // The slack can let a step begin just before its start time, which makes t slightly
        // negative; the clamp holds it at 0.
        const Vector2 p = Vector2::LerpUnclamped(moveFrom_[i], f.position, static_cast<float>(std::clamp(t, 0.0, 1.0)));
        PushFinger(input, InputEvent::Kind::FingerMove, f.finger, p);
        SetPosition(f.finger, p);
      }
      return over;
    }
    case Kind::Up:
      for (const auto& f : step.fingers) {
        PushFinger(input, InputEvent::Kind::FingerUp, f.finger, PositionOf(f.finger, f.position));
        std::erase(held_, f.finger);
      }
      return true;
    case Kind::Wait:
      return over;
    case Kind::KeyDown:
      PushKey(input, InputEvent::Kind::KeyDown, step.key);
      if (std::find(keys_.begin(), keys_.end(), step.key) == keys_.end()) keys_.push_back(step.key);
      return true;
    case Kind::KeyUp:
      PushKey(input, InputEvent::Kind::KeyUp, step.key);
      std::erase(keys_, step.key);
      return true;
    case Kind::Text: {
      InputEvent e;
      e.kind = InputEvent::Kind::Text;
      e.text = step.text;
      input.Push(std::move(e));
      return true;
    }
  }
  return true;
}

void InputScriptRun::Stop(InputSystem& input) {
  if (done_) return;
  // Each finger lifts at its last known position, so stopping causes no jump.
  for (int finger : held_) PushFinger(input, InputEvent::Kind::FingerUp, finger, PositionOf(finger, {}));
  for (KeyCode key : keys_) PushKey(input, InputEvent::Kind::KeyUp, key);
  held_.clear();
  keys_.clear();
  done_ = true;
}

Vector2 InputScriptRun::PositionOf(int finger, Vector2 fallback) const {
  for (const auto& k : known_) {
    if (k.finger == finger) return k.position;
  }
  return fallback;
}

void InputScriptRun::SetPosition(int finger, Vector2 position) {
  for (auto& k : known_) {
    if (k.finger == finger) {
      k.position = position;
      return;
    }
  }
  known_.push_back({finger, position});
}

}  // namespace engine
