#pragma once

namespace RuzaduVaved::Framework::Debug {

// The start-up hook of the debug panel, run before the first scene loads.
class DebugPanelInitializer {
 public:
  // Installs the panel (hidden until F1 or five taps in the top-right corner) with the
  // framework's option objects.
  static void RunTimeInitialize();
};

}  // namespace RuzaduVaved::Framework::Debug
