#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogEntry {
  LogLevel level;
  std::string message;
  std::int64_t frame;  // frame count when written, 0 before the first frame
};

// The one log of the program. Listeners see every entry; the console and file
// sinks only entries at or above their level. Rich-text tags stay as written.
class Log {
 public:
  using Listener = std::function<void(const LogEntry&)>;

  static void Write(LogLevel level, std::string_view message);
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  static std::uint64_t AddListener(Listener listener);
  static void RemoveListener(std::uint64_t id);

  // Console output (stderr); off in tests unless DUZ_TEST_LOG is set.
  static void SetConsole(bool enabled, LogLevel minimum = LogLevel::Debug);
  // Appends to a file as well; an empty path closes it. False when the file cannot be opened.
  static bool SetFile(const std::string& path, LogLevel minimum = LogLevel::Debug);

  static const char* LevelName(LogLevel level);
};

}  // namespace engine
