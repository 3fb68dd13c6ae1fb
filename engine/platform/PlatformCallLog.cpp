/*
 * Keeps a bounded list of recorded calls, each stamped with the running engine's frame, and
 * renders it as text.
 */
#include "engine/platform/PlatformCallLog.h"

#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr std::size_t kMaxCalls = 4096;
}

void PlatformCallLog::Add(std::string name, std::vector<std::string> args) {
  // At 4096 entries the first 2048 go in one erase, so the remaining calls are shifted once per
  // 2048 additions and not on each one.
  if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(kMaxCalls / 2));
  calls_.push_back(PlatformCall{std::move(name), std::move(args), Time::frameCountIfRunning()});
}

std::vector<std::string> PlatformCallLog::Lines() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const auto& call : calls_) {
    std::string line = call.name + "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
      if (i) line += ", ";
      line += call.args[i];
    }
    out.push_back(line + ")");
  }
  return out;
}

}  // namespace engine
