/*
 * Adjusts the engine's quality level to the measured frame rate and saves each change. Initialize
 * applies the saved level and starts QualityAtStart, which waits out the first frames, may raise
 * the level once and then sets the flag that lets HandleOptimization work. From then on Update can
 * only lower the level, with a minimum number of frames between changes. The first automatic
 * decrease locks further automatic increases for the rest of the process.
 */
#include "core/quality/OptimizationService.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/save/SaveService.h"
#include "engine/async/StartSequence.h"
#include "engine/async/Waits.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "framework/facade/ZorvikFramework.h"
#include "framework/settings/ZorvikFrameworkSettings.h"

namespace RuzaduVaved {

using engine::QualitySettings;
using SaveSystem::SaveService;

namespace {

// Both flags belong to the process, not to a service object, so a service created later, such as
// after a scene reload, still sees them. ResetStaticState clears them.
bool qualityIncreaseIsLocked = false;
bool isQualitySetAtStart = false;

struct Thresholds {
  int qualityUpdateInterval = 300;
  int lowFPSThreshold = 45;
  int lowFPSFramesToIgnoreAtStart = 250;
};

// Read on every use: remote configuration may change them.
Thresholds CurrentThresholds() {
  Thresholds t;
  if (auto* settings = Framework::ZorvikFramework::Settings()) {
    t.qualityUpdateInterval = settings->QualityUpdateInterval();
    t.lowFPSThreshold = settings->LowFPSThreshold();
    t.lowFPSFramesToIgnoreAtStart = settings->LowFPSFramesToIgnoreAtStart();
  }
  return t;
}

// An index outside the engine's list of names is shown as its number, so logging cannot read past
// the list.
std::string LevelName(int level) {
  const auto& names = QualitySettings::names();
  return level >= 0 && level < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(level)]
                                                                : std::to_string(level);
}

int QualityLevelCount() { return static_cast<int>(QualitySettings::names().size()); }

}  // namespace

void OptimizationService::ResetStaticState() {
  qualityIncreaseIsLocked = false;
  isQualitySetAtStart = false;
}

void OptimizationService::Initialize() {
  BaseService::Initialize();
  _fpsCounter = gameObject()->GetComponent<FPSCounter>();
  // With the switch off the saved level is not applied, the counter stops measuring and the start
  // sequence never runs.
  if (!isOptimizationEnabled) {
    if (_fpsCounter) _fpsCounter->SetEnabled(false);
    return;
  }
  // A level saved under a longer list of levels still lands on one of today's.
  int level = std::clamp(CurrentQualityLevel(), 0, QualityLevelCount() - 1);
  QualitySettings::SetQualityLevel(level, true);
  // With three levels a saved 5 is clamped to 2 and written back; a level already in range causes
  // no write.
  if (level != CurrentQualityLevel()) CurrentQualityLevel(level);
  engine::Log::Info("Quality Level set at start...");
  engine::Log::Info(engine::Format::Apply("Current Quality Level: {0}", LevelName(level)));
  engine::Log::Info("Frames Since Start: " + std::to_string(engine::Time::frameCount()));
  IncreaseQualityAtStartIfPossible();
}

int OptimizationService::CurrentQualityLevel() const {
  return SaveService::Get<std::int32_t>(SaveKeyPrefix() + ".CurrentQualityLevel", QualitySettings::GetQualityLevel());
}

void OptimizationService::CurrentQualityLevel(int value) {
  SaveService::Set<std::int32_t>(SaveKeyPrefix() + ".CurrentQualityLevel", value);
}

bool OptimizationService::ShouldIgnoreOptimization() const {
  // The limit itself is still ignored: with the default of 250, frame 251 is the first that
  // counts.
  return engine::Time::frameCount() <= CurrentThresholds().lowFPSFramesToIgnoreAtStart;
}

bool OptimizationService::CanUpdateQuality() const {
  // With the default interval of 300, a change at frame 1000 blocks the next until frame 1300.
  // Before any change the distance is measured from frame 0.
  return engine::Time::frameCount() - _frameWhenQualityUpdated >= CurrentThresholds().qualityUpdateInterval;
}

bool OptimizationService::CanDecreaseQuality() const { return CurrentQualityLevel() > 0; }

bool OptimizationService::CanIncreaseQuality() const { return CurrentQualityLevel() < QualityLevelCount() - 1; }

void OptimizationService::IncreaseQualityAtStartIfPossible() { engine::StartSequence(this, QualityAtStart()); }

engine::Task<> OptimizationService::QualityAtStart() {
  // Without a counter on the object this wait never ends, so the start flag is not set here.
  co_await engine::WaitWhile([this] { return !_fpsCounter; });
  co_await engine::WaitWhile([this] { return ShouldIgnoreOptimization(); });
  // The average must be strictly above the threshold: with the default of 45, a reading of 45 does
  // not raise the level and 46 does. The lock matters when a service starts after an earlier one
  // has already lowered the quality.
  if (_fpsCounter && _fpsCounter->AverageFPS() > CurrentThresholds().lowFPSThreshold && CanIncreaseQuality() &&
      !qualityIncreaseIsLocked) {
    IncreaseQualityLevel();
    _frameWhenQualityUpdated = static_cast<int>(engine::Time::frameCount());
  }
  // Set whether or not the level was raised, since HandleOptimization does nothing until then.
  isQualitySetAtStart = true;
}

void OptimizationService::Update() {
  if (isOptimizationEnabled) HandleOptimization();
}

void OptimizationService::HandleOptimization() {
  if (!_fpsCounter || !isQualitySetAtStart || ShouldIgnoreOptimization() || !CanUpdateQuality()) return;
  // A counter made after the start (a reloaded scene) still averages in its starting zeros.
  if (!_fpsCounter->IsBufferFilled()) return;
  // An average equal to the threshold counts as low.
  if (_fpsCounter->AverageFPS() > CurrentThresholds().lowFPSThreshold || CurrentQualityLevel() <= 0) return;
  DecreaseQualityLevel();
  // Restarts the interval, so the counter can fill with frames of the new level before another
  // step down is considered.
  _frameWhenQualityUpdated = static_cast<int>(engine::Time::frameCount());
  // Keeps a later start from raising the level again to one that already proved too slow.
  qualityIncreaseIsLocked = true;
}

void OptimizationService::DecreaseQualityLevel() {
  QualitySettings::DecreaseLevel(true);
  int level = QualitySettings::GetQualityLevel();
  // Saves what the engine reports after the step rather than a computed level, so the saved value
  // matches the one in force. IncreaseQualityLevel does the same.
  CurrentQualityLevel(level);
  engine::Log::Info("Quality Level decreased...");
  engine::Log::Info(engine::Format::Apply("Current Quality Level: {0}", LevelName(level)));
}

void OptimizationService::IncreaseQualityLevel() {
  QualitySettings::IncreaseLevel(true);
  int level = QualitySettings::GetQualityLevel();
  CurrentQualityLevel(level);
  engine::Log::Info("Quality Level increased...");
  engine::Log::Info(engine::Format::Apply("Current Quality Level: {0}", LevelName(level)));
}

// Four samples per pixel turn multisampling on; the single sample in DisableMSAA means none.
void OptimizationService::EnableMSAA() { SetMSAA(4); }

void OptimizationService::DisableMSAA() { SetMSAA(1); }

void OptimizationService::SetMSAA(int samples) {
  QualitySettings::SetAntiAliasing(samples);
  int level = CurrentQualityLevel();
  QualitySettings::SetQualityLevel(level, true);
  // The sample count is read back from the engine, so the line shows the value in force, not the
  // one asked for.
  engine::Log::Info(engine::Format::Apply("QualityLevel:{0} PipelineAsset:{1} MSAA:{2}", level,
                                          std::string(engine::RenderSystem::Get().backend().name()),
                                          QualitySettings::antiAliasing()));
}

}  // namespace RuzaduVaved
