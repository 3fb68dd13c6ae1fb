#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace duz::test {

// Records every log entry while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<engine::LogEntry>& entries() const { return entries_; }
  std::vector<std::string> Messages(engine::LogLevel minimum = engine::LogLevel::Debug) const;
  // Whether some entry's message equals `text` (or contains it, when `substring`).
  bool Has(std::string_view text, bool substring = false) const;
  int Count(std::string_view text, bool substring = false) const;
  void Clear() { entries_.clear(); }

 private:
  std::uint64_t id_;
  std::vector<engine::LogEntry> entries_;
};

}  // namespace duz::test
