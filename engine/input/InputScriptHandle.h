#pragma once

#include <memory>

namespace engine {

class InputScriptRun;

// A playing input script. Empty handles are harmless.
class InputScriptHandle {
 public:
  InputScriptHandle() = default;
  explicit InputScriptHandle(std::weak_ptr<InputScriptRun> run) : run_(std::move(run)) {}

  bool playing() const;
  // Ends the script now, lifting the fingers and releasing the keys it holds.
  void Stop();

 private:
  std::weak_ptr<InputScriptRun> run_;
};

}  // namespace engine
