#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Vector3.h"

namespace engine {

// One layer of smooth noise: per axis, how far it swings and how many swings a second.
struct NoiseOctave {
  Vector3 amplitude;
  Vector3 frequency;
};

// A noise profile: layers of smooth noise for position (world units, in the camera's own
// axes) and for rotation (degrees about the camera's axes). A data asset of the content.
class NoiseSettings : public Asset {
 public:
  NoiseSettings() = default;
  explicit NoiseSettings(std::string name) : Asset(std::move(name)) {}

  std::vector<NoiseOctave> positionNoise;
  std::vector<NoiseOctave> orientationNoise;

  // The sum of the octaves at `time`; `seed` moves each axis to its own stretch of noise.
  static Vector3 Evaluate(const std::vector<NoiseOctave>& octaves, float time, Vector3 seed);
  // Smooth noise in -1..1 that is 0 at every whole number.
  static float Noise(float x);
};

}  // namespace engine
