#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace RuzaduVaved {

class FloatExtensions {
 public:
  // The int form of the largest whole number not above n (saturated to the int range).
  static std::string AbbrivateNum(float n);
  static std::string ToIntString(float n);
  static float Pow(float value, int exponent);
  // Orders the bounds first; strict unless inclusive.
  static bool Between(float x, float min, float max, bool inclusive = false);
  // start + (end - start) * t with t clamped to 0..1.
  static double Lerp(float t, double start, double end);
  // True when numerator >= a random float in [0, denominator].
  static bool RandomChance(float numerator, float denominator = 100.0f);

  // Angles in degrees. An infinite angle gives NaN.
  static float ToAngle180(float angle);  // into -180..180
  static float ToAngle360(float angle);  // into 0..360
  // Whether the shorter turn from angle1 to angle2 is positive.
  static bool IsClockwise(float angle1, float angle2);
  static engine::Vector2 DegreeToDirection(float degrees);
};

}  // namespace RuzaduVaved
