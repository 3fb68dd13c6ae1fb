#pragma once

#include "engine/ui/BaseInput.h"

namespace engine {

// The engine's input (engine::Input): the window's mouse and fingers, or what tests and the
// autoplay inject.
class StandardInput final : public BaseInput {
 public:
  static StandardInput& Instance();

  int touchCount() const override;
  Touch GetTouch(int index) const override;
  Vector2 mousePosition() const override;
  Vector2 mouseScrollDelta() const override;
  bool GetMouseButtonDown(int button) const override;
  bool GetMouseButton(int button) const override;
  bool GetMouseButtonUp(int button) const override;
};

}  // namespace engine
