#include "app/Runner.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "content/Content.h"
#include "core/save/ApplicationTracker.h"
#include "core/save/SaveService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/MachineInfo.h"
#include "engine/sdk/max/MaxSdkSimulation.h"

namespace app {

namespace {
std::atomic<bool> stopRequested{false};

// The simulated device and ad network, as the options ask.
void ApplyDeviceOptions(const Options& options, std::uint32_t seed) {
  if (int megabytes = engine::MachineInfo::PhysicalMemoryMegabytes(); megabytes > 0) {
    engine::SystemInfo::SetSystemMemorySize(megabytes);
  }
  if (options.reachability) engine::Application::SetInternetReachability(*options.reachability);
  engine::MaxSdkSimulation::SetSeed(seed);
  auto& ads = engine::MaxSdkSimulation::Settings();
  auto apply = [&ads](const std::vector<AdFormatValue>& values, double engine::MaxFormatSettings::*field) {
    for (const auto& v : values) {
      for (engine::MaxAdFormat f : engine::MaxAdFormats::kAll) {
        if (!v.format || *v.format == f) ads.format(f).*field = v.value;
      }
    }
  };
  apply(options.adFill, &engine::MaxFormatSettings::fillRate);
  apply(options.adLatency, &engine::MaxFormatSettings::loadLatency);
}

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
  bool headless = true;
  if (!options.headless) engine::Log::Info("no window in this build: running headless");

  engine::Engine engine;
  // Sound only with a window; without a device the audio system falls back to null audio.
  if (!headless && !options.mute) engine::AudioSystem::Get().SetBackend(std::make_unique<engine::SdlAudioBackend>());
  std::uint32_t seed = options.seed ? *options.seed : ClockSeed();
  engine::Random::InitState(seed);
  ApplyDeviceOptions(options, seed);
  engine::Log::Info("duzuvorodurid " + engine::Application::version() + " starting (" +
                    (headless ? "headless" : "window") + ", " + options.platform + ", seed " + std::to_string(seed) +
                    ", data " + dataDir + ")");

  // The save store is in memory before any scene component exists: a clean static state,
  // then the store listens to the tracker and reads Save.dat, then the tracker is made.
  RuzaduVaved::SaveSystem::SaveService::ResetStaticState();
  RuzaduVaved::ApplicationSystem::ApplicationTracker::ResetStaticState();
  RuzaduVaved::SaveSystem::SaveService::Initialize();
  RuzaduVaved::ApplicationSystem::ApplicationTracker::Initialize();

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
  engine::Log::Info("clean quit after " + std::to_string(frames) + " frames");
  engine::Log::SetFile("");
  return 0;
}

}  // namespace app
