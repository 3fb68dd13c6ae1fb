/*
 * Collects log entries through a listener that is added on construction and removed on
 * destruction. The listener holds this object's address, so the object must not move while it is
 * registered.
 */
#include "tests/support/LogCapture.h"

namespace duz::test {

LogCapture::LogCapture() {
  id_ = engine::Log::AddListener([this](const engine::LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() { engine::Log::RemoveListener(id_); }

std::vector<std::string> LogCapture::Messages(engine::LogLevel minimum) const {
  std::vector<std::string> out;
  for (auto& e : entries_) {
    // The minimum level itself is included.
    if (e.level >= minimum) out.push_back(e.message);
  }
  return out;
}

int LogCapture::Count(std::string_view text, bool substring) const {
  int n = 0;
  for (auto& e : entries_) {
    // Both comparisons are case-sensitive, and an empty substring matches every entry.
    if (substring ? e.message.find(text) != std::string::npos : e.message == text) ++n;
  }
  return n;
}

bool LogCapture::Has(std::string_view text, bool substring) const { return Count(text, substring) > 0; }

}  // namespace duz::test
