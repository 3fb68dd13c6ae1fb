#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/PlatformCallLog.h"

namespace engine {

// The phone's native alert: a title, a message and buttons. The answer comes back as the native
// bridge sends it, the pressed button's index as text ("-1" when the alert went away without a
// press). Shown through SystemDialogs, so headless runs answer from its settings. Main thread only.
class NativeAlert {
 public:
  static void Show(std::string title, std::string message, std::vector<std::string> buttons,
                   std::function<void(const std::string& buttonIndex)> onButton);

  static const PlatformCallLog& Recorded();
  static void ResetForTests();
};

}  // namespace engine
