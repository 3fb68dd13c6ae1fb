/*
 * Keeps a record of SDK calls in memory and mirrors each as a JSON line in a file. Record stamps
 * the call, passes its line to Append and then stores it, so a file failure never loses the entry
 * in memory. Append opens the file on first use and reopens it when the data folder changes.
 */
#include "engine/sdk/common/SdkCallLog.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {
constexpr std::size_t kMaxCalls = 4096;
}

SdkCallLog::SdkCallLog(std::string sink) : sink_(std::move(sink)) {}

SdkCallLog::~SdkCallLog() {
  if (file_) std::fclose(file_);
}

std::string SdkCallLog::FilePath(std::string_view dataFolder, std::string_view sink) {
  return Files::Join(Files::Join(dataFolder, "analytics"), std::string(sink) + ".jsonl");
}

void SdkCallLog::Record(std::string_view call, nlohmann::ordered_json args) {
  SdkCall entry;
  entry.name = std::string(call);
  entry.args = std::move(args);
  if (Engine* engine = Engine::currentOrNull()) {
    entry.frame = engine->time().frameCount;
    entry.time = engine->time().unscaledTime;
  }
  nlohmann::ordered_json line = {
      {"frame", entry.frame}, {"time", entry.time}, {"call", entry.name}, {"args", entry.args}};
  // Replacement characters instead of a throw: a log line must not fail the game's call.
  Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  // Dropping half at once keeps erasing rare: the 4097th call removes 2048 entries and leaves
  // 2049. References into calls() do not survive this.
  if (calls_.size() >= kMaxCalls) {
    calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(kMaxCalls / 2));
  }
  // Moved only now, because the line above was built from the entry.
  calls_.push_back(std::move(entry));
}

std::vector<std::string> SdkCallLog::names() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const auto& c : calls_) out.push_back(c.name);
  return out;
}

void SdkCallLog::Append(const std::string& line) {
  const std::string& folder = Application::persistentDataPath();
  if (folder.empty()) return;
  std::string path = FilePath(folder, sink_);
  if (path != filePath_) {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    // Remembered before opening, so a path that fails is not retried on every call.
    filePath_ = path;
    std::string error = Files::MakeFolders(Files::Parent(path));
    if (error.empty()) file_ = std::fopen(path.c_str(), "a");
    if (!file_ && failedPath_ != path) {
      failedPath_ = path;
      Log::Warning("cannot append to " + path + (error.empty() ? std::string() : " (" + error + ")") +
                   "; its calls are kept in memory only");
    }
  }
  if (!file_) return;
  std::fputs(line.c_str(), file_);
  std::fputc('\n', file_);
  // Flushed per line, so entries already written survive a crash of the game.
  std::fflush(file_);
}

}  // namespace engine
