/*
 * Gives generic tween code one set of stateless operations over floats, ints, vectors and colours,
 * picked at compile time by the value's type. Sub(end, start) yields the change that At takes, and
 * At(start, change, e) yields the value at progress e. Nothing here clamps e, so a progress beyond
 * 1 passes the end: start 2 and change 10 at e = 1.1 give 13.
 */
#pragma once

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine::detail {

// Arithmetic of the types a value tween can animate: start + change * e, distances, snapping.
template <class T>
struct TweenMath;

template <>
struct TweenMath<float> {
  static float Add(float a, float b) { return a + b; }
  static float Sub(float a, float b) { return a - b; }
  static float At(float start, float change, double e) { return static_cast<float>(start + change * e); }
  static double Length(float v) { return std::fabs(v); }
  static float Snap(float v) { return Mathf::Round(v); }
};

template <>
struct TweenMath<int> {
  static int Add(int a, int b) { return a + b; }
  static int Sub(int a, int b) { return a - b; }
  // Rounds to a whole number instead of cutting off the fraction, so 0 with change 10 at e = 0.37
  // gives 4, not 3. The sum is formed in double, where it cannot overflow as an int sum could.
  static int At(int start, int change, double e) {
    return Mathf::ToInt(std::nearbyint(static_cast<double>(start) + static_cast<double>(change) * e));
  }
  // Widening before taking the absolute value matters for the lowest int, whose positive
  // counterpart does not fit in an int.
  static double Length(int v) { return std::fabs(static_cast<double>(v)); }
  static int Snap(int v) { return v; }
};

template <>
struct TweenMath<Vector2> {
  static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
  static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
  static Vector2 At(Vector2 s, Vector2 c, double e) {
    return {static_cast<float>(s.x + c.x * e), static_cast<float>(s.y + c.y * e)};
  }
  static double Length(Vector2 v) { return v.magnitude(); }
  static Vector2 Snap(Vector2 v) { return {Mathf::Round(v.x), Mathf::Round(v.y)}; }
};

template <>
struct TweenMath<Vector3> {
  static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
  static Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
  static Vector3 At(Vector3 s, Vector3 c, double e) {
    return {static_cast<float>(s.x + c.x * e), static_cast<float>(s.y + c.y * e), static_cast<float>(s.z + c.z * e)};
  }
  static double Length(Vector3 v) { return v.magnitude(); }
  static Vector3 Snap(Vector3 v) { return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)}; }
};

template <>
struct TweenMath<Vector4> {
  static Vector4 Add(Vector4 a, Vector4 b) { return a + b; }
  static Vector4 Sub(Vector4 a, Vector4 b) { return a - b; }
  static Vector4 At(Vector4 s, Vector4 c, double e) {
    return {static_cast<float>(s.x + c.x * e), static_cast<float>(s.y + c.y * e), static_cast<float>(s.z + c.z * e),
            static_cast<float>(s.w + c.w * e)};
  }
  static double Length(Vector4 v) { return v.magnitude(); }
  static Vector4 Snap(Vector4 v) { return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z), Mathf::Round(v.w)}; }
};

template <>
struct TweenMath<Color> {
  static Color Add(Color a, Color b) { return a + b; }
  static Color Sub(Color a, Color b) { return a - b; }
  static Color At(Color s, Color c, double e) {
    return {static_cast<float>(s.r + c.r * e), static_cast<float>(s.g + c.g * e), static_cast<float>(s.b + c.b * e),
            static_cast<float>(s.a + c.a * e)};
  }
  // Alpha counts like the other channels, so a pure fade from alpha 1 to 0 has length 1, not 0.
  static double Length(Color v) { return v.ToVector4().magnitude(); }
  // Colours stay unrounded, since whole-number channels would turn a 0.4 into 0 and lose the
  // shades between.
  static Color Snap(Color v) { return v; }
};

// The primary template is declared but not defined, so for a type without a specialization this is
// simply false and not a compile error.
template <class T>
concept TweenValue = requires { TweenMath<T>::At; };

}  // namespace engine::detail
