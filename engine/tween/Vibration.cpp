/*
 * Builds the keyframes of punches and shakes and samples them. Punch and Shake both take their key
 * count from KeyCount, fill all but the last key with swings and end on zero. Offset then eases
 * from one key to the next, starting from an implied zero before the first.
 */
#include "engine/tween/Vibration.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"

namespace engine {

int Vibration::KeyCount(float duration, int vibrato) {
  double n = std::floor(static_cast<double>(vibrato) * duration);
  // The negated test also sends NaN here. Two keys at least keep the divisor n - 1 in Punch and
  // Shake above zero.
  if (!(n >= 2.0)) return 2;
  return n > 10000.0 ? 10000 : static_cast<int>(n);
}

void Vibration::Punch(Vector3 direction, float duration, int vibrato, float elasticity, std::vector<Vector3>& keys) {
  const int n = KeyCount(duration, vibrato);
  elasticity = Mathf::Clamp01(elasticity);
  keys.clear();
  // With n = 5 and elasticity 0.5 the factors are 1, -0.375, 0.5 and -0.125, then the closing
  // zero.
  for (int i = 0; i < n - 1; ++i) {
    float strength = 1.0f - static_cast<float>(i) / static_cast<float>(n - 1);
    float sign = i % 2 == 0 ? 1.0f : -elasticity;
    keys.push_back(direction * (strength * sign));
  }
  keys.push_back(Vector3::zero());
}

void Vibration::Shake(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                      std::vector<Vector3>& keys) {
  const int n = KeyCount(duration, vibrato);
  const bool axis[3] = {strength.x != 0.0f, strength.y != 0.0f, strength.z != 0.0f};
  const int active = static_cast<int>(axis[0]) + static_cast<int>(axis[1]) + static_cast<int>(axis[2]);
  auto masked = [&](Vector3 v) { return Vector3(axis[0] ? v.x : 0.0f, axis[1] ? v.y : 0.0f, axis[2] ? v.z : 0.0f); };
  randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);

  keys.clear();
  Vector3 dir;
  for (int i = 0; i < n - 1; ++i) {
    if (i == 0) {
      dir = masked(Random::onUnitSphere()).normalized();
      // Masking can leave nothing of the random direction, so the diagonal of the active axes
      // stands in. With no active axis it stays zero.
      if (dir.sqrMagnitude() == 0.0f) dir = masked(Vector3::one()).normalized();
    } else {
      Vector3 back = -dir;
      float angle = Random::Range(-randomness, randomness);
      if (active == 3) {
        // The turn axis is perpendicular to `back`, so the swing deviates by the full angle.
        Vector3 turnAxis = Vector3::Cross(back, Random::onUnitSphere()).normalized();
        dir = turnAxis.sqrMagnitude() > 0.0f ? Quaternion::AngleAxis(angle, turnAxis) * back : back;
      } else if (active == 2) {
        // Turn within the plane of the two shaking axes.
        Vector3 normal(axis[0] ? 0.0f : 1.0f, axis[1] ? 0.0f : 1.0f, axis[2] ? 0.0f : 1.0f);
        dir = masked(Quaternion::AngleAxis(angle, normal) * back).normalized();
      } else {
        // A single axis leaves no room to turn, so the swing just flips sign.
        dir = back;
      }
    }
    float amount = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
    keys.push_back(Vector3::Scale(dir, strength) * amount);
  }
  keys.push_back(Vector3::zero());
}

Vector3 Vibration::Offset(const std::vector<Vector3>& keys, double t) {
  if (keys.empty() || t <= 0.0 || t >= 1.0) return Vector3::zero();
  const double n = static_cast<double>(keys.size());
  // With 5 keys and t = 0.3, u is 1.5: segment 1, halfway from keys[0] to keys[1].
  double u = t * n;
  std::size_t seg = static_cast<std::size_t>(u);
  if (seg >= keys.size()) seg = keys.size() - 1;
  double local = u - static_cast<double>(seg);
  Vector3 a = seg == 0 ? Vector3::zero() : keys[seg - 1];
  Vector3 b = keys[seg];
  double s = 0.5 - 0.5 * std::cos(local * 3.14159265358979323846);
  return Vector3::LerpUnclamped(a, b, static_cast<float>(s));
}

}  // namespace engine
