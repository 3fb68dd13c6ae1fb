#pragma once

#include <string>
#include <string_view>

#include "core/quality/FPSCounter.h"
#include "core/registry/BaseService.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved {

// Keeps the chosen quality level in the save file and applies it at start; with its switch on
// it may raise the level once after the first frames at a good frame rate, and lowers it one
// level at a time while the frame rate stays low. Needs an FPSCounter on its object.
class OptimizationService : public BaseService<OptimizationService> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.OptimizationService";

  std::string SaveKeyPrefix() const override { return "Zorvik.OptimizationService"; }
  void Initialize() override;

  // The saved level; the engine's current level when none was saved.
  int CurrentQualityLevel() const;
  void CurrentQualityLevel(int value);

  bool ShouldIgnoreOptimization() const;
  bool CanUpdateQuality() const;
  bool CanDecreaseQuality() const;
  bool CanIncreaseQuality() const;

  void IncreaseQualityAtStartIfPossible();
  void HandleOptimization();
  void DecreaseQualityLevel();
  void IncreaseQualityLevel();
  void EnableMSAA();
  void DisableMSAA();

  // The process-wide lock and start-up flag, as at a fresh start of the program (tests).
  static void ResetStaticState();

  // Editor data: the watchdog's switch.
  bool isOptimizationEnabled = false;
  // Editor data, read by nothing at run time.
  bool disableInEditor = true;

 protected:
  void Update() override;

 private:
  engine::Task<> QualityAtStart();
  void SetMSAA(int samples);

  engine::Ref<FPSCounter> _fpsCounter;
  int _frameWhenQualityUpdated = 0;
};

}  // namespace RuzaduVaved
