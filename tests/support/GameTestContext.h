#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Recorder.h"
#include "tests/support/ScratchFolder.h"

namespace duz::test {

// A fresh engine on the test clock, with the process-wide facts reset, the log captured and a
// recorder for call orders. Frames advance with a chosen real frame time.
class GameTestContext {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  GameTestContext();
  ~GameTestContext();
  GameTestContext(const GameTestContext&) = delete;
  GameTestContext& operator=(const GameTestContext&) = delete;

  engine::Engine& engine() { return *engine_; }
  LogCapture& log() { return log_; }
  Recorder& recorder() { return recorder_; }

  void Frame(float dt = kFrame) { engine_->Step(dt); }
  void Frames(int n, float dt = kFrame);
  // Steps frames of `dt` real seconds until `seconds` of real time have passed.
  void Seconds(float seconds, float dt = kFrame);
  void SetTimeScale(float scale);

  engine::GameObject* Create(std::string name = "Test Object", engine::Transform* parent = nullptr);
  engine::Scene LoadScene(std::string_view nameOrPath,
                          engine::LoadSceneMode mode = engine::LoadSceneMode::Single);

  // A fresh empty folder for this test, removed when the context goes.
  const std::string& TempDir();

 private:
  LogCapture log_;
  Recorder recorder_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<ScratchFolder> tempDir_;
};

}  // namespace duz::test
