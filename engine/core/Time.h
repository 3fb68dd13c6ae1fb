#pragma once

#include <cstdint>

namespace engine {

// Frame timing of the running engine. Inside a fixed step deltaTime is the fixed delta.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  static float fixedTime();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static std::int64_t frameCount();
  static bool inFixedTimeStep();
  // Frame count, or 0 when no engine runs (for the log).
  static std::int64_t frameCountIfRunning();
};

}  // namespace engine
