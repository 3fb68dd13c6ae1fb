/*
 * Forwards each query to the static functions of Input and keeps no state of its own, so one
 * instance can serve every caller through the BaseInput interface.
 */
#include "engine/ui/StandardInput.h"

#include "engine/input/Input.h"

namespace engine {

StandardInput& StandardInput::Instance() {
  // Built on the first call; later calls return the same object.
  static StandardInput instance;
  return instance;
}

int StandardInput::touchCount() const { return Input::touchCount(); }
Touch StandardInput::GetTouch(int index) const { return Input::GetTouch(index); }
Vector2 StandardInput::mousePosition() const { return Input::mousePosition(); }
Vector2 StandardInput::mouseScrollDelta() const { return Input::mouseScrollDelta(); }
bool StandardInput::GetMouseButtonDown(int button) const { return Input::GetMouseButtonDown(button); }
bool StandardInput::GetMouseButton(int button) const { return Input::GetMouseButton(button); }
bool StandardInput::GetMouseButtonUp(int button) const { return Input::GetMouseButtonUp(button); }

}  // namespace engine
