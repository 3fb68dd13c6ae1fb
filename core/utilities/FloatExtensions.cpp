/*
 * Formats, compares, interpolates and draws random chances with floats, and normalises angles in
 * degrees. The angle methods share one remainder helper and then correct its result by at most one
 * full turn, so their cost does not grow with the angle.
 */
#include "core/utilities/FloatExtensions.h"

#include <cmath>
#include <limits>

#include "core/utilities/IntegerExtensions.h"
#include "core/utilities/RepeatedProduct.h"
#include "engine/core/Invariant.h"
#include "engine/core/Random.h"

namespace RuzaduVaved {

namespace {

// The written loops step 360 at a time, which never ends for huge or infinite angles; the
// exact remainder gives the loops' answer for every angle they finish on.
float Wrapped(float angle) { return std::fmod(angle, 360.0f) + 0.0f; }  // + 0 turns -0 into 0

}  // namespace

// Rounding down comes first, so 999.9 shows as "999" and -0.5 as "-1".
std::string FloatExtensions::AbbrivateNum(float n) { return IntegerExtensions::AbbrivateNum(engine::Mathf::FloorToInt(n)); }

std::string FloatExtensions::ToIntString(float n) {
  std::string text = engine::Invariant::Format(n, "#");
  return text.empty() ? "0" : text;
}

float FloatExtensions::Pow(float value, int exponent) { return detail::RepeatedProduct(value, exponent); }

bool FloatExtensions::Between(float x, float min, float max, bool inclusive) {
  if (min > max) std::swap(min, max);
  return inclusive ? (min <= x && x <= max) : (min < x && x < max);
}

double FloatExtensions::Lerp(float t, double start, double end) {
  // A NaN passes both comparisons and makes the result NaN.
  double clamped = t < 0.0f ? 0.0 : (t > 1.0f ? 1.0 : static_cast<double>(t));
  return start + (end - start) * clamped;
}

bool FloatExtensions::RandomChance(float numerator, float denominator) {
  // With the default denominator a numerator of 25 succeeds about one time in four, and 100 always
  // does.
  return numerator >= engine::Random::Range(0.0f, denominator);
}

float FloatExtensions::ToAngle180(float angle) {
  if (std::isinf(angle)) return std::numeric_limits<float>::quiet_NaN();
  if (angle < -180.0f) {
    float r = Wrapped(angle);
    // The remainder keeps the angle's sign: -190 stays -190 and becomes 170, while -540 leaves
    // -180, which is kept.
    return r < -180.0f ? r + 360.0f : r;
  }
  if (angle > 180.0f) {
    float r = Wrapped(angle);
    return r > 180.0f ? r - 360.0f : r;
  }
  return angle;
}

float FloatExtensions::ToAngle360(float angle) {
  if (std::isinf(angle)) return std::numeric_limits<float>::quiet_NaN();
  if (angle < 0.0f) {
    float r = Wrapped(angle);
    return r < 0.0f ? r + 360.0f : r;
  }
  if (angle > 360.0f) {
    float r = Wrapped(angle);
    // A whole number of turns above 360 ends at 360, not 0: 720 gives 360, whereas -720 gives 0 in
    // the branch above.
    return r == 0.0f ? 360.0f : r;
  }
  return angle;
}

bool FloatExtensions::IsClockwise(float angle1, float angle2) {
  float d = angle2 - angle1;
  if (d > 180.0f) {
    // From 350 to 10 the difference is -340, which wraps to 20 and gives true. A difference of
    // exactly 180 counts as positive, -180 does not.
    float r = Wrapped(d);
    d = r > 180.0f ? r - 360.0f : r;
  } else if (d < -180.0f) {
    float r = Wrapped(d);
    d = r < -180.0f ? r + 360.0f : r;
  }
  return d > 0.0f;
}

engine::Vector2 FloatExtensions::DegreeToDirection(float degrees) {
  // 0 degrees points along +x and 90 along +y; the result has length 1.
  float radians = degrees * engine::Mathf::Deg2Rad;
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace RuzaduVaved
