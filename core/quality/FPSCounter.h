#pragma once

#include <string_view>
#include <vector>

#include "core/registry/BaseService.h"

namespace RuzaduVaved {

// The frame rate as a moving average over the last `frameRange` frames. A new buffer starts
// with zeros, so its first frames read low.
class FPSCounter : public BaseService<FPSCounter> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FPSCounter";

  int AverageFPS() const { return averageFPS; }
  int HighestFPS() const { return highestFPS; }
  int LowestFPS() const { return lowestFPS; }
  // Every value of the buffer is a measured frame, none is a starting zero.
  bool IsBufferFilled() const { return measuredFrames >= frameRange; }

  // Adds one frame of `unscaledDeltaTime` seconds; a frame of no time is skipped.
  void AddFrame(float unscaledDeltaTime);

  // Editor data: the number of frames averaged.
  int frameRange = 60;

 protected:
  void Update() override;

 private:
  std::vector<int> fpsBuffer;
  int fpsBufferIndex = 0;
  int measuredFrames = 0;
  int averageFPS = 0;
  int highestFPS = 0;
  int lowestFPS = 0;
};

}  // namespace RuzaduVaved
