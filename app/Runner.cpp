#include "app/Runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "app/WindowInput.h"
#include "app/MiniGameBots.h"
#include "app/autoplay/Autoplay.h"
#include "app/WindowSize.h"
#include "content/Content.h"
#include "content/ads/AdPlaceholderPresenter.h"
#include "content/TermsDialogContent.h"
#include "core/debug/DuzuvoroDuridDebugOptions.h"
#include "core/save/ApplicationTracker.h"
#include "core/save/SaveService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/backend/Application.h"
#include "engine/backend/TosDialog.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/debug/DebugOptions.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/MachineInfo.h"
#include "engine/sdk/max/MaxSdk.h"
#include "engine/sdk/max/MaxSdkSimulation.h"
#include "engine/render/GlBackend.h"
#include "engine/render/OffscreenGl.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/ui/DebugPanel.h"
#include "framework/debug/DebugPanelInitializer.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "framework/settings/ZorvikFrameworkSettingsRemoteConfigExtension.h"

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

// Writes the frames the options ask for; says once when it cannot.
class ScreenshotWriter {
 public:
  explicit ScreenshotWriter(const Options& o) : options_(o) {}
  bool wanted() const { return options_.screenshot || options_.screenshotEvery; }
  bool failed() const { return failed_; }

  void AfterFrame(std::int64_t frame, bool last) {
    if (options_.screenshot && !shotWritten_ && ((options_.frames && frame == *options_.frames) || last)) {
      shotWritten_ = Write(*options_.screenshot);
    }
    if (options_.screenshotEvery && frame % *options_.screenshotEvery == 0) {
      std::error_code ec;
      std::filesystem::create_directories(options_.screenshotDir, ec);
      char name[32];
      std::snprintf(name, sizeof name, "frame-%06lld.png", static_cast<long long>(frame));
      Write(options_.screenshotDir + "/" + name);
    }
  }
  // At the end of the run: a shot asked for and not taken (a run that ended while
  // minimised) is taken now, or the run fails.
  void Finish() {
    if (options_.screenshot && !shotWritten_ && !failed_) shotWritten_ = Write(*options_.screenshot);
  }

 private:
  bool Write(const std::string& path) {
    if (failed_) return false;
    std::string error;
    if (!engine::Screenshot::WritePng(path, error)) {
      engine::Log::Error("screenshot not written: " + error);
      failed_ = true;
      return false;
    }
    engine::Log::Info("screenshot " + path);
    return true;
  }
  const Options& options_;
  bool shotWritten_ = false;
  bool failed_ = false;
};
// The wall-clock time of each frame's step: logic, and drawing when there is a window.
class FrameTimes {
 public:
  void Add(double milliseconds) { times_.push_back(static_cast<float>(milliseconds)); }
  std::string Summary(bool headless) {
    if (times_.empty()) return "frame time: no frames";
    std::vector<float> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    auto ms = [](float v) { return engine::Invariant::Format(static_cast<double>(v), "0.000") + " ms"; };
    return std::string("frame time") + (headless ? " (logic)" : "") + ": median " + ms(sorted[sorted.size() / 2]) +
           ", 99th percentile " + ms(sorted[sorted.size() * 99 / 100]) + ", worst " + ms(sorted.back()) + " over " +
           std::to_string(sorted.size()) + " frames";
  }

 private:
  std::vector<float> times_;
};

// Written into the settings asset as remote configuration would, before the framework copies it.
void ApplyLatestAppVersion(const std::string& version) {
  using RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;
  using RuzaduVaved::Framework::Settings::Extensions::ZorvikFrameworkSettingsRemoteConfigExtension;
  auto* settings = engine::Resources::Load<ZorvikFrameworkSettings>("ZorvikFrameworkSettings");
  if (!settings) {
    engine::Log::Error("--latest-app-version: no framework settings to write it into");
    return;
  }
  ZorvikFrameworkSettingsRemoteConfigExtension::SetConfigValueObject(*settings, "latestAppVersion",
                                                                     nlohmann::ordered_json(version));
  engine::Log::Info("latestAppVersion set to " + settings->LatestAppVersion().value_or("") + " by the command line");
}

}  // namespace

void RequestStop() { stopRequested = true; }

int Run(const Options& options) {
  using Clock = std::chrono::steady_clock;
  stopRequested = false;
  if (options.logFile) {
    // Opened once here only to learn why it cannot be, which the stream does not say.
    int fd = ::open(options.logFile->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    std::string reason = fd < 0 ? std::strerror(errno) : "";
    if (fd >= 0) ::close(fd);
    if (fd < 0 || !engine::Log::SetFile(*options.logFile)) {
      engine::Log::Error("cannot open log file " + *options.logFile + (reason.empty() ? "" : ": " + reason));
      return 1;
    }
  }
  engine::Application::SetPlatform(options.platform == "ios" ? engine::RuntimePlatform::IPhonePlayer
                                                             : engine::RuntimePlatform::Android);
  std::string folderError;
  std::string dataDir = engine::DataFolder::Initialize(options.dataDir, folderError);
  if (!folderError.empty()) {
    engine::Log::Error("the data folder cannot be used: " + folderError);
    engine::Log::SetFile("");
    return 1;
  }
  Parlen::Application::SetServerUrl(options.backend.value_or(""));
  ScreenshotWriter shots(options);

  // The GL context must outlive the engine, whose render system owns the GL backend.
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::OffscreenGl> offscreen;
  std::string error;
  if (!options.headless && engine::Window::DisplayAvailable()) {
    engine::Window::Options shape;
    WindowSize::Size size = WindowSize::ForDisplay();
    shape.width = size.width;
    shape.height = size.height;
    window = engine::Window::Open(shape, error);
  } else if (!options.headless) {
    error = "no display";
  }
  bool stops = options.frames || options.seconds;
  // Headless with no end would spin a core for nothing: it keeps to real time then. A back-end
  // answers in real time, so a run against one keeps to it too, or the start-up's time-outs
  // would pass before any answer could come.
  bool realtime = options.realtime || (!window && !stops) || options.backend.has_value();
  std::string mode;
  if (!window && !(options.headless && stops)) {
    std::string why = options.headless ? "headless" : error == "no display" ? "no display" : "no window (" + error + ")";
    std::string how = options.headless ? "running" : "running headless";
    mode = stops ? why + ": " + how : why + ": " + how + " in real time until Ctrl-C; --frames N or --seconds S stop it";
  }
  if (!window && shots.wanted()) {
    offscreen = engine::OffscreenGl::Create(error);
    if (!offscreen) engine::Log::Error("no offscreen OpenGL context (" + error + "): no screenshot will be written");
  }
  bool headless = !window;

  engine::Engine engine;
  if (window || offscreen) {
    auto backend = window ? window->CreateBackend(error) : offscreen->CreateBackend(error);
    if (backend) {
      engine::Log::Info("OpenGL: " + backend->description());
      engine::RenderSystem::Get().SetBackend(std::move(backend));
    } else {
      engine::Log::Error("OpenGL backend unavailable (" + error + "): drawing nothing");
    }
  }
  std::optional<WindowInput> windowInput;
  if (window) {
    window->AttachToEngine();
    windowInput.emplace();
    engine::MaxSdk::SetPresenter(std::make_shared<content::AdPlaceholderPresenter>());
  }
  // Sound only with a window; without a device the audio system falls back to null audio.
  if (!headless && !options.mute) engine::AudioSystem::Get().SetBackend(std::make_unique<engine::SdlAudioBackend>());
  std::uint32_t seed = options.seed ? *options.seed : ClockSeed();
  engine::Random::InitState(seed);
  ApplyDeviceOptions(options, seed);
  engine::Log::Info("duzuvorodurid " + engine::Application::version() + " starting (" +
                    (headless ? "headless" : "window") + ", " + options.platform + ", seed " + std::to_string(seed) +
                    ", data " + dataDir + ")");
  if (!mode.empty()) engine::Log::Info(mode);
  engine::Log::Info(options.backend ? "back-end: " + *options.backend : "back-end: none (the client answers offline)");

  // The save store is in memory before any scene component exists: a clean static state,
  // then the store listens to the tracker and reads Save.dat, then the tracker is made.
  RuzaduVaved::SaveSystem::SaveService::ResetStaticState();
  RuzaduVaved::ApplicationSystem::ApplicationTracker::ResetStaticState();
  RuzaduVaved::SaveSystem::SaveService::Initialize();
  RuzaduVaved::ApplicationSystem::ApplicationTracker::Initialize();

  content::RegisterAll();
  if (options.latestAppVersion) ApplyLatestAppVersion(*options.latestAppVersion);
  // The terms dialog is the game's own modal in a window; without one it is answered by the option.
  if (window) content::TermsDialogContent::Install();
  Parlen::TosDialog::SetHeadlessDismissals(options.termsDismissals);
  content::Boot();
  RuzaduVaved::Framework::Debug::DebugPanelInitializer::RunTimeInitialize();
  engine::DebugOptions::AddContainer(RuzaduVaved::DuzuvoroDuridDebugOptions::Instance());
  if (options.debugPanel) {
    if (engine::DebugPanel* panel = engine::DebugPanel::instance()) {
      panel->ShowCategory(*options.debugPanel);
      panel->Open();
    }
  }
  if (options.autoplay) {
    autoplay::Autoplay::Install({options.autoplaySeed.value_or(seed), options.autoplaySkill, options.autoplayLevels}, MiniGameBots());
  }

  FrameTimes frameTimes;
  auto last = Clock::now();
  while (!engine.quitRequested() && !stopRequested) {
    if (window && window->minimized()) {
      // A minimised window runs no frames, as a paused phone app does, until it comes back.
      window->WaitForEvents(100);
      window->PumpEvents();
      last = Clock::now();
      continue;
    }
    int fps = engine::Application::targetFrameRate();
    float frameTime = 1.0f / static_cast<float>(fps > 0 ? fps : 60);
    float dt = frameTime;
    if (!headless || realtime) {
      auto now = Clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    auto stepStart = Clock::now();
    engine.Step(dt);
    frameTimes.Add(std::chrono::duration<double, std::milli>(Clock::now() - stepStart).count());
    bool finished = (options.frames && engine::Time::frameCount() >= *options.frames) ||
                (options.seconds && engine::Time::unscaledTimeAsDouble() >= *options.seconds) || engine.quitRequested() ||
                stopRequested;
    shots.AfterFrame(engine::Time::frameCount(), finished);
    if (finished) break;
    if (!headless || realtime) {
      auto next = last + std::chrono::duration<float>(frameTime);
      std::this_thread::sleep_until(next);
    }
  }
  std::int64_t frames = engine::Time::frameCount();
  shots.Finish();
  engine.Quit();
  Parlen::Application::Shutdown();  // stores what the back-end client has not delivered yet
  engine::Log::Info(frameTimes.Summary(headless));
  engine::Log::Info("clean quit after " + std::to_string(frames) + " frames");
  engine::Log::SetFile("");
  return shots.failed() ? 1 : 0;
}

}  // namespace app
