/*
 * Builds a list of timed steps through chained calls that all end in Add. Nothing reaches the
 * input system until Play, which copies the steps into an InputScriptRun that the InputSystem
 * advances every frame. The script can therefore be extended or played again without touching runs
 * already started.
 */
#include "engine/input/InputScript.h"

#include <memory>

#include "engine/input/InputScriptRun.h"
#include "engine/input/InputSystem.h"

namespace engine {

InputScript& InputScript::Add(Step step) {
  // A negative length would move the run's timeline backwards, since each step starts at the sum
  // of the lengths before it.
  if (step.seconds < 0.0f) step.seconds = 0.0f;
  steps_.push_back(std::move(step));
  return *this;
}

InputScript& InputScript::Down(Vector2 at, int finger) {
  return Add({Step::Kind::Down, {{finger, at}}, 0.0f, KeyCode::None, {}});
}

InputScript& InputScript::MoveTo(Vector2 to, float seconds, int finger) {
  return Add({Step::Kind::Move, {{finger, to}}, seconds, KeyCode::None, {}});
}

// The empty position is only a fallback: the run lifts the finger where it last put it.
InputScript& InputScript::Up(int finger) { return Add({Step::Kind::Up, {{finger, {}}}, 0.0f, KeyCode::None, {}}); }

InputScript& InputScript::Wait(float seconds) { return Add({Step::Kind::Wait, {}, seconds, KeyCode::None, {}}); }

InputScript& InputScript::Tap(Vector2 at, int finger) { return Down(at, finger).Up(finger); }

InputScript& InputScript::Swipe(Vector2 from, Vector2 to, float seconds, int finger) {
  return Down(from, finger).MoveTo(to, seconds, finger).Up(finger);
}

InputScript& InputScript::Drag(Vector2 from, Vector2 to, float seconds, int finger) {
  return Down(from, finger).MoveTo(to, seconds, finger).Wait(kDragSettleSeconds).Up(finger);
}

InputScript& InputScript::Pinch(Vector2 centre, float startDistance, float endDistance, float seconds,
                                int firstFinger) {
  const int a = firstFinger;
  const int b = firstFinger + 1;
  // Each finger sits half the distance from the centre: 200 to 100 around x = 500 goes from 400
  // and 600 to 450 and 550.
  const Vector2 startHalf{startDistance * 0.5f, 0.0f};
  const Vector2 endHalf{endDistance * 0.5f, 0.0f};
  // Both fingers share each step so that they act together; separate Move steps would run one
  // after the other.
  Add({Step::Kind::Down, {{a, centre - startHalf}, {b, centre + startHalf}}, 0.0f, KeyCode::None, {}});
  Add({Step::Kind::Move, {{a, centre - endHalf}, {b, centre + endHalf}}, seconds, KeyCode::None, {}});
  return Add({Step::Kind::Up, {{a, {}}, {b, {}}}, 0.0f, KeyCode::None, {}});
}

InputScript& InputScript::Key(KeyCode key, float holdSeconds) { return KeyDown(key).Wait(holdSeconds).KeyUp(key); }

InputScript& InputScript::KeyDown(KeyCode key) { return Add({Step::Kind::KeyDown, {}, 0.0f, key, {}}); }

InputScript& InputScript::KeyUp(KeyCode key) { return Add({Step::Kind::KeyUp, {}, 0.0f, key, {}}); }

InputScript& InputScript::Type(std::string text) {
  return Add({Step::Kind::Text, {}, 0.0f, KeyCode::None, std::move(text)});
}

float InputScript::duration() const {
  float total = 0.0f;
  for (const Step& s : steps_) total += s.seconds;
  return total;
}

InputScriptHandle InputScript::Play() const {
  auto run = std::make_shared<InputScriptRun>(steps_);
  // The input system shares ownership and the handle holds only a weak pointer, so dropping the
  // handle does not stop the script.
  InputSystem::Get().AddScript(run);
  return InputScriptHandle(run);
}

}  // namespace engine
