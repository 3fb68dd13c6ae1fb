/*
 * Turns each frame's unscaled duration into a whole frame rate, stores it in a ring buffer and
 * recomputes average, highest and lowest over the whole buffer.
 */
#include "core/quality/FPSCounter.h"

#include <cstdint>
#include <limits>

#include "engine/core/Time.h"

namespace RuzaduVaved {

void FPSCounter::Update() { AddFrame(engine::Time::unscaledDeltaTime()); }

void FPSCounter::AddFrame(float unscaledDeltaTime) {
  // Written as a negated comparison so that NaN is skipped too.
  if (!(unscaledDeltaTime > 0.0f)) return;
  if (frameRange <= 0) frameRange = 1;
  // A changed frameRange restarts the measurement.
  if (fpsBuffer.size() != static_cast<std::size_t>(frameRange)) {
    fpsBuffer.assign(static_cast<std::size_t>(frameRange), 0);
    fpsBufferIndex = 0;
    measuredFrames = 0;
  }
  float fps = 1.0f / unscaledDeltaTime;
  constexpr float kIntMax = static_cast<float>(std::numeric_limits<int>::max());
  // The fraction is cut off: 0.03 s gives 33. Huge rates are capped, as converting them to int
  // would be undefined.
  fpsBuffer[static_cast<std::size_t>(fpsBufferIndex)] = fps >= kIntMax ? std::numeric_limits<int>::max()
                                                                         : static_cast<int>(fps);
  if (++fpsBufferIndex >= frameRange) fpsBufferIndex = 0;
  if (measuredFrames < frameRange) ++measuredFrames;

  std::int64_t sum = 0;
  int highest = 0;
  int lowest = std::numeric_limits<int>::max();
  for (int value : fpsBuffer) {
    sum += value;
    if (value > highest) highest = value;
    if (value < lowest) lowest = value;
  }
  averageFPS = static_cast<int>(static_cast<double>(sum) / frameRange);
  highestFPS = highest;
  lowestFPS = lowest;
}

}  // namespace RuzaduVaved
