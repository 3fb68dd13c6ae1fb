#pragma once

#include <string>
#include <string_view>

#include "engine/platform/PlatformCallLog.h"

namespace engine {

// The system clipboard. Kept in memory on this machine; every write is recorded. Main thread only.
class Clipboard {
 public:
  static void SetText(std::string_view text);
  static const std::string& text();

  static const PlatformCallLog& Recorded();
  static void ResetForTests();
};

}  // namespace engine
