/*
 * Forwards static queries to the running engine's InputSystem, so callers need no reference to it.
 * The queries look the system up with Find and answer with a neutral value when it returns null;
 * the two setters go through Get, which needs a current engine. Value queries share Read, while
 * those returning references need static empty objects to point at.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {

namespace {
// A function-local static outlives the call, so touches() may hand out a reference to it.
const std::vector<Touch>& NoTouches() {
  static const std::vector<Touch> none;
  return none;
}
const std::string& NoText() {
  static const std::string none;
  return none;
}
// Reads the running engine's input, or the fallback while it has none.
template <class R, class Fn>
R Read(R fallback, Fn&& fn) {
  const InputSystem* s = InputSystem::Find();
  return s ? fn(*s) : fallback;
}
}  // namespace

int Input::touchCount() { return static_cast<int>(touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& list = touches();
  // The negative test comes before the cast below, which would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(list.size())) return Touch{};
  return list[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
  const InputSystem* s = InputSystem::Find();
  return s ? s->touches() : NoTouches();
}

// Copy the text to keep it beyond the frame: the input system clears its string at the start of
// each input step.
const std::string& Input::inputString() {
  const InputSystem* s = InputSystem::Find();
  return s ? s->inputString() : NoText();
}

bool Input::multiTouchEnabled() {
  // The fallback here is true, unlike the button and key queries, which report false without an
  // input system.
  return Read(true, [](const InputSystem& s) { return s.multiTouchEnabled(); });
}
void Input::SetMultiTouchEnabled(bool enabled) { InputSystem::Get().SetMultiTouchEnabled(enabled); }
bool Input::simulateMouseWithTouches() {
  return Read(true, [](const InputSystem& s) { return s.simulateMouseWithTouches(); });
}
void Input::SetSimulateMouseWithTouches(bool enabled) { InputSystem::Get().SetSimulateMouseWithTouches(enabled); }

Vector2 Input::mouseScrollDelta() {
  return Read(Vector2::zero(), [](const InputSystem& s) { return s.mouseScrollDelta(); });
}

Vector2 Input::mousePosition() {
  return Read(Vector2::zero(), [](const InputSystem& s) { return s.mousePosition(); });
}
bool Input::GetMouseButtonDown(int button) {
  return Read(false, [button](const InputSystem& s) { return s.MouseButtonDown(button); });
}
bool Input::GetMouseButton(int button) {
  return Read(false, [button](const InputSystem& s) { return s.MouseButton(button); });
}
bool Input::GetMouseButtonUp(int button) {
  return Read(false, [button](const InputSystem& s) { return s.MouseButtonUp(button); });
}

bool Input::GetKeyDown(KeyCode key) { return Read(false, [key](const InputSystem& s) { return s.KeyDown(key); }); }
bool Input::GetKey(KeyCode key) { return Read(false, [key](const InputSystem& s) { return s.Key(key); }); }
bool Input::GetKeyUp(KeyCode key) { return Read(false, [key](const InputSystem& s) { return s.KeyUp(key); }); }
bool Input::anyKeyDown() { return Read(false, [](const InputSystem& s) { return s.anyKeyDown(); }); }
bool Input::anyKey() { return Read(false, [](const InputSystem& s) { return s.anyKey(); }); }

}  // namespace engine
