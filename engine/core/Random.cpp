/*
 * Draws every random value from the current engine's RandomState, which NextUInt advances one step
 * at a time. Because the state is shared, adding, dropping or reordering draws changes all later
 * results for the same seed.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

RandomState Random::Seeded(std::uint32_t seed) {
  RandomState s;
  s.s0 = seed;
  // Seed 0 gives s1 = 1, so the state is not all zero, from which xorshift could never leave.
  s.s1 = s.s0 * 1812433253u + 1u;
  s.s2 = s.s1 * 1812433253u + 1u;
  s.s3 = s.s2 * 1812433253u + 1u;
  return s;
}

void Random::InitState(std::uint32_t seed) { Engine::current().random() = Seeded(seed); }

RandomState Random::state() { return Engine::current().random(); }

void Random::SetState(const RandomState& state) { Engine::current().random() = state; }

std::uint32_t Random::NextUInt() {
  RandomState& s = Engine::current().random();
  std::uint32_t t = s.s0 ^ (s.s0 << 11);
  s.s0 = s.s1;
  s.s1 = s.s2;
  s.s2 = s.s3;
  s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
  return s.s3;
}

int Random::Range(int minInclusive, int maxExclusive) {
  // Avoids a modulo by zero, and returns without advancing the generator.
  if (minInclusive == maxExclusive) return minInclusive;
  // 64-bit arithmetic, since the distance between two ints can exceed the int range.
  std::int64_t lo = minInclusive, hi = maxExclusive;
  if (hi < lo) {
    // Reversed bounds: values in (max, min].
    std::uint64_t span = static_cast<std::uint64_t>(lo - hi);
    // Range(5, 2) has span 3, so remainders 0, 1 and 2 give 5, 4 and 3.
    return static_cast<int>(lo - static_cast<std::int64_t>(NextUInt() % span));
  }
  std::uint64_t span = static_cast<std::uint64_t>(hi - lo);
  return static_cast<int>(lo + static_cast<std::int64_t>(NextUInt() % span));
}

// Keeps the low 23 bits; their largest value is 8388607, so the division reaches exactly 1.0.
float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float minInclusive, float maxInclusive) {
  float t = value();
  return minInclusive + (maxInclusive - minInclusive) * t;
}

Vector2 Random::insideUnitCircle() {
  float angle = value() * 2.0f * Mathf::PI;
  // Area grows with the square of the radius, so the square root keeps points from crowding the
  // centre.
  float radius = std::sqrt(value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::onUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float angle = value() * 2.0f * Mathf::PI;
  // Equal steps in z cover equal areas of a sphere, so a uniform z spreads points evenly. Max
  // keeps rounding from putting a negative number under the root.
  float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

// Volume grows with the cube of the radius, hence the cube root.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Quaternion Random::rotation() {
  float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
  float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
  return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)).normalized();
}

}  // namespace engine
