/*
 * Makes smooth, repeatable noise by hashing whole numbers into gradients and fading between
 * neighbours, then sums octaves separately for each axis.
 */
#include "engine/cameras/NoiseSettings.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// A gradient in -1..1 for each whole number.
float Gradient(std::int64_t i) {
  std::uint64_t h = static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ull;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  // The top 24 bits run from 0 to 16777215; divided by 8388608, less 1, they give -1 to just under
  // 1.
  return static_cast<float>(h >> 40) / static_cast<float>(1u << 23) - 1.0f;
}

}  // namespace

float NoiseSettings::Noise(float x) {
  float floor = std::floor(x);
  auto i = static_cast<std::int64_t>(floor);
  float f = x - floor;
  // The fade is flat at both ends, so neighbouring stretches join without a kink. At whole numbers
  // the noise is 0.
  float fade = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
  float a = Gradient(i) * f;
  float b = Gradient(i + 1) * (f - 1.0f);
  // The largest a 1D gradient noise reaches is 0.5.
  return 2.0f * (a + (b - a) * fade);
}

Vector3 NoiseSettings::Evaluate(const std::vector<NoiseOctave>& octaves, float time, Vector3 seed) {
  Vector3 sum;
  for (const NoiseOctave& o : octaves) {
    sum.x += o.amplitude.x * Noise(time * o.frequency.x + seed.x);
    sum.y += o.amplitude.y * Noise(time * o.frequency.y + seed.y);
    sum.z += o.amplitude.z * Noise(time * o.frequency.z + seed.z);
  }
  return sum;
}

}  // namespace engine
