#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// State of the global generator (xorshift128); can be saved and put back.
struct RandomState {
  std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  friend constexpr bool operator==(const RandomState&, const RandomState&) = default;
};

// The one global seedable generator. Integer ranges exclude the upper bound; float ranges
// include both bounds. Same seed, same sequence, on every standard library.
class Random {
 public:
  static void InitState(std::uint32_t seed);
  static RandomState state();
  static void SetState(const RandomState& state);

  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();  // 0..1 inclusive
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static Quaternion rotation();

  // Raw 32 bits (the generator step itself).
  static std::uint32_t NextUInt();

  static RandomState Seeded(std::uint32_t seed);
};

}  // namespace engine
