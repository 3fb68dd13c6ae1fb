/*
 * Forwards time queries and settings to the TimeState of the current engine, or to a static idle
 * one when there is none.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

// With no engine running, time reads as at start-up.
static TimeState& T() {
  static TimeState idle;
  Engine* e = Engine::currentOrNull();
  return e ? e->time() : idle;
}

// timeScale plays no part here; the stored values are returned as they are.
float Time::deltaTime() { return T().inFixedTimeStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().inFixedTimeStep ? T().fixedDeltaTime : T().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  // Values of 0.0001 or less are ignored and the old step stays, so 0 can't become the step
  // length.
  if (seconds > 0.0001f) T().fixedDeltaTime = seconds;
}
float Time::timeScale() { return T().timeScale; }
// A negative scale becomes 0 instead of being ignored.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
  if (seconds > 0.0f) T().maximumDeltaTime = seconds;
}
float Time::time() { return static_cast<float>(T().inFixedTimeStep ? T().fixedTime : T().time); }
double Time::timeAsDouble() { return T().inFixedTimeStep ? T().fixedTime : T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return T().realtimeSinceStartup; }
std::int64_t Time::frameCount() { return T().frameCount; }
bool Time::inFixedTimeStep() { return T().inFixedTimeStep; }
std::int64_t Time::frameCountIfRunning() {
  Engine* e = Engine::currentOrNull();
  return e ? e->time().frameCount : 0;
}

}  // namespace engine
