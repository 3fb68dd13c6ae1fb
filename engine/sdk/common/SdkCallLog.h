#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// One call the game made into an outside SDK.
struct SdkCall {
  std::string name;
  nlohmann::ordered_json args;  // an object
  std::int64_t frame = 0;       // 0 when no engine runs
  double time = 0.0;            // unscaled seconds since start
};

// What the game sent to one SDK, in order: kept in memory (the most recent calls; the oldest
// half is dropped past 4096) and appended, one JSON object a line, to
// analytics/<sink>.jsonl in the data folder, so a person can read it. With no data folder the
// calls stay in memory only. A line reads {"frame":..,"time":..,"call":..,"args":{..}}.
class SdkCallLog {
 public:
  explicit SdkCallLog(std::string sink);
  ~SdkCallLog();
  SdkCallLog(const SdkCallLog&) = delete;
  SdkCallLog& operator=(const SdkCallLog&) = delete;

  void Record(std::string_view call, nlohmann::ordered_json args = nlohmann::ordered_json::object());

  const std::vector<SdkCall>& calls() const { return calls_; }
  // The names of the calls, in order.
  std::vector<std::string> names() const;
  const std::string& sink() const { return sink_; }
  // analytics/<sink>.jsonl in the given data folder.
  static std::string FilePath(std::string_view dataFolder, std::string_view sink);

 private:
  void Append(const std::string& line);

  std::string sink_;
  std::vector<SdkCall> calls_;
  std::FILE* file_ = nullptr;
  std::string filePath_;
  std::string failedPath_;  // the path that could not be opened, reported once
};

}  // namespace engine
