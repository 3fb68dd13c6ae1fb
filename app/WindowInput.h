#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"

namespace app {

// Feeds what the window hears (pointer, keys, text) into the engine's input while it lives.
class WindowInput {
 public:
  WindowInput();
  WindowInput(const WindowInput&) = delete;
  WindowInput& operator=(const WindowInput&) = delete;

  // The engine's key for a window (SDL) key code; None for keys the engine does not name.
  static engine::KeyCode KeyFromWindow(int windowKey);

 private:
  std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace app
