#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "framework/common/ZorvikLogLevel.h"

namespace RuzaduVaved::Framework::Common {

// The framework's tagged log. Every line reaches OnLog (tag, message) first; the platform log gets
// "[Zorvik/<tag>]: <message>" only when the stored level lets it: Log at DEBUG and NONE, LogW at
// WARNING and above, LogE always. The level is ERROR until the framework sets it, so until then
// only errors are written. Log writes at information level.
class ZorvikLog {
 public:
  static inline const std::string TAG = "Zorvik";
  static inline engine::Event<const std::string&, const std::string&> OnLog;

  static void SetLogLevel(ZorvikLogLevel level);
  static ZorvikLogLevel logLevel();

  static void Log(std::string_view tag, std::string_view message);
  static void LogW(std::string_view tag, std::string_view message);
  static void LogE(std::string_view tag, std::string_view message);
  static std::string Format(std::string_view tag, std::string_view message);

  // Level back to ERROR, OnLog without subscribers.
  static void ResetForTests();
};

}  // namespace RuzaduVaved::Framework::Common
