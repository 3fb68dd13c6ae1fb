#include "app/Runner.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "content/Content.h"
#include "engine/backend/Application.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/DataFolder.h"

namespace app {

namespace {
std::atomic<bool> stopRequested{false};

std::uint32_t ClockSeed() {
  auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return static_cast<std::uint32_t>(now ^ (now >> 32));
}
}  // namespace

void RequestStop() { stopRequested = true; }

int Run(const Options& options) {
  using Clock = std::chrono::steady_clock;
  stopRequested = false;
  if (options.logFile && !engine::Log::SetFile(*options.logFile)) {
    engine::Log::Error("cannot open log file " + *options.logFile);
    return 1;
  }
  engine::Application::SetPlatform(options.platform == "ios" ? engine::RuntimePlatform::IPhonePlayer
                                                            : engine::RuntimePlatform::Android);
  std::string dataDir = engine::DataFolder::Initialize(options.dataDir);
  Parlen::Application::SetServerUrl(options.backend.value_or(""));
  bool headless = true;
  if (!options.headless) engine::Log::Info("no window in this build: running headless");

  engine::Engine engine;
  std::uint32_t seed = options.seed ? *options.seed : ClockSeed();
  engine::Random::InitState(seed);
  engine::Log::Info("duzuvorodurid " + engine::Application::version() + " starting (" +
                    (headless ? "headless" : "window") + ", " + options.platform + ", seed " + std::to_string(seed) +
                    ", data " + dataDir + ")");

  content::RegisterAll();
  content::Boot();

  auto last = Clock::now();
  while (!engine.quitRequested() && !stopRequested) {
    int fps = engine::Application::targetFrameRate();
    float frameTime = 1.0f / static_cast<float>(fps > 0 ? fps : 60);
    float dt = frameTime;
    if (!headless || options.realtime) {
      auto now = Clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    engine.Step(dt);
    if (options.frames && engine::Time::frameCount() >= *options.frames) break;
    if (options.seconds && engine::Time::unscaledTimeAsDouble() >= *options.seconds) break;
    if (!headless || options.realtime) {
      auto next = last + std::chrono::duration<float>(frameTime);
      std::this_thread::sleep_until(next);
    }
  }
  std::int64_t frames = engine::Time::frameCount();
  engine.Quit();
  Parlen::Application::Shutdown();  // stores what the back-end client has not delivered yet
  engine::Log::Info("clean quit after " + std::to_string(frames) + " frames");
  engine::Log::SetFile("");
  return 0;
}

}  // namespace app
