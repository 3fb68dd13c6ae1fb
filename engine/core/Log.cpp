/*
 * Sends each log entry to stderr, to an optional file and to the registered listeners, all kept in
 * one state behind a mutex. Write filters the two sinks by their own minimum levels while it holds
 * the lock, then releases it and calls a copy of the listener list.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

namespace {
struct LogState {
  std::recursive_mutex mutex;
  std::vector<std::pair<std::uint64_t, Log::Listener>> listeners;
  std::uint64_t nextId = 1;
  bool console = true;
  LogLevel consoleMin = LogLevel::Debug;
  std::unique_ptr<std::ofstream> file;
  LogLevel fileMin = LogLevel::Debug;
};

LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  LogEntry entry{level, std::string(message), Time::frameCountIfRunning()};
  // Listeners run from this copy, so one of them may add or remove listeners without disturbing
  // the loop. A listener removed after the copy was made still gets this entry.
  std::vector<Listener> listeners;
  {
    std::lock_guard lock(s.mutex);
    if (s.console && level >= s.consoleMin) {
      std::fprintf(stderr, "%06lld %-7s %s\n", static_cast<long long>(entry.frame), LevelName(level),
                   entry.message.c_str());
    }
    if (s.file && level >= s.fileMin) {
      *s.file << entry.frame << ' ' << LevelName(level) << ' ' << entry.message << '\n';
      // Flushed after each entry, so lines already written are not lost in the stream's buffer if
      // the program crashes.
      s.file->flush();
    }
    listeners.reserve(s.listeners.size());
    for (auto& l : s.listeners) listeners.push_back(l.second);
  }
  for (auto& l : listeners) l(entry);
}

std::uint64_t Log::AddListener(Listener listener) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Ids count up from 1 and are not reused, so removing a stale id, or 0, changes nothing.
  std::uint64_t id = s.nextId++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::RemoveListener(std::uint64_t id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [id](const auto& l) { return l.first == id; });
}

void Log::SetConsole(bool enabled, LogLevel minimum) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.console = enabled;
  s.consoleMin = minimum;
}

bool Log::SetFile(const std::string& path, LogLevel minimum) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // The old file is closed before the new one is tried, so a failed open leaves no file sink at
  // all.
  s.file.reset();
  s.fileMin = minimum;
  if (path.empty()) return true;
  auto f = std::make_unique<std::ofstream>(path, std::ios::app);
  if (!*f) return false;
  s.file = std::move(f);
  return true;
}

}  // namespace engine
