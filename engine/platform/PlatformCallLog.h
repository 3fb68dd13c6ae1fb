#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One call a platform stand-in received: its name, its arguments as text and the frame it came in
// (0 when no engine runs).
struct PlatformCall {
  std::string name;
  std::vector<std::string> args;
  std::int64_t frame = 0;
};

// The calls one stand-in received, oldest first; the oldest half is dropped past 4096.
class PlatformCallLog {
 public:
  void Add(std::string name, std::vector<std::string> args = {});
  const std::vector<PlatformCall>& calls() const { return calls_; }
  // "Name(arg, arg)" per call, for one assertion on an order.
  std::vector<std::string> Lines() const;
  void Clear() { calls_.clear(); }

 private:
  std::vector<PlatformCall> calls_;
};

}  // namespace engine
