#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Vibration of the phone. This machine has no motor, so every call is recorded, in order,
// with the frame it came in; a test or the overlay reads the records. While haptics are
// switched off or not supported, calls are recorded with `skipped` set and play nothing.
// Intensity, sharpness, amplitude and frequency are clamped to 0..1 and durations to >= 0,
// as the device would; records hold the clamped values. Main thread only.
class HapticPatterns {
 public:
  enum class PresetType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
  };

  enum class Kind { Preset, Constant, Emphasis, Stop };

  struct Record {
    Kind kind = Kind::Preset;
    PresetType preset = PresetType::None;  // presets only
    float intensity = 0.0f;  // an emphasis records its amplitude here
    float sharpness = 0.0f;  // and its frequency here
    float duration = 0.0f;  // constant vibrations only
    std::int64_t frame = 0;  // 0 when no engine runs
    bool skipped = false;
  };

  static void PlayPreset(PresetType preset);
  static void PlayConstant(float intensity, float sharpness, float duration);
  static void PlayEmphasis(float amplitude, float frequency);
  // Stop ends the constant vibration; StopAll everything (the same here, where only the
  // constant vibration lasts). Both record a Stop.
  static void Stop();
  static void StopAll();

  // A constant vibration lasts its duration in real (unscaled) engine time, or wall time
  // when no engine runs; it ends with the engine that started it.
  static bool IsPlaying();

  static bool IsSupported();
  static void SetSupported(bool supported);
  // The player's switch; turning it off stops what plays.
  static void SetHapticsEnabled(bool enabled);
  static bool HapticsEnabled();

  // The most recent calls, oldest first; the oldest half is dropped past 4096.
  static const std::vector<Record>& Recorded();
  static void ClearRecorded();
  // Records cleared, enabled, supported, nothing playing.
  static void ResetForTests();
};

}  // namespace engine
