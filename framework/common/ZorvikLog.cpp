/*
 * Passes each log line through Write, which raises OnLog and then writes the formatted line to the
 * platform log if the caller's level test held. The level and the event are shared by the whole
 * process.
 */
#include "framework/common/ZorvikLog.h"

#include "engine/core/Format.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

namespace RuzaduVaved::Framework::Common {

namespace {
ZorvikLogLevel _logLevel = ZorvikLogLevel::ERROR;

// The event is raised whatever `allowed` says, so subscribers also get lines that the platform log
// leaves out. They receive the bare tag and message, not the formatted line.
void Write(engine::LogLevel platformLevel, bool allowed, std::string_view tag, std::string_view message) {
  std::string t(tag);
  std::string m(message);
  engine::CallGuarded(typeid(ZorvikLog), "OnLog", [&] { ZorvikLog::OnLog.Raise(t, m); });
  if (allowed) engine::Log::Write(platformLevel, ZorvikLog::Format(t, m));
}
}  // namespace

void ZorvikLog::SetLogLevel(ZorvikLogLevel level) { _logLevel = level; }
ZorvikLogLevel ZorvikLog::logLevel() { return _logLevel; }

void ZorvikLog::Log(std::string_view tag, std::string_view message) {
  // Levels compare by number: at DEBUG 2 > 1 holds and the line is written, at WARNING 1 > 1 does
  // not.
  Write(engine::LogLevel::Info, _logLevel > ZorvikLogLevel::WARNING, tag, message);
}

void ZorvikLog::LogW(std::string_view tag, std::string_view message) {
  Write(engine::LogLevel::Warning, _logLevel > ZorvikLogLevel::ERROR, tag, message);
}

void ZorvikLog::LogE(std::string_view tag, std::string_view message) {
  Write(engine::LogLevel::Error, true, tag, message);
}

std::string ZorvikLog::Format(std::string_view tag, std::string_view message) {
  return engine::Format::Apply("[{0}/{1}]: {2}", TAG, tag, message);
}

void ZorvikLog::ResetForTests() {
  _logLevel = ZorvikLogLevel::ERROR;
  OnLog.Clear();
}

}  // namespace RuzaduVaved::Framework::Common
