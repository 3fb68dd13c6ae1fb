/*
 * A float colour whose arithmetic works component by component, alpha included. Operators and
 * LerpUnclamped do not limit their results, so values above 1 survive until a conversion to bytes
 * clamps them. Equality is approximate.
 */
#pragma once

#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

// Only declared here, because each of the two types has a constructor taking the other.
struct Color32;

// Float RGBA colour, components nominally 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  // Opaque by default, so a default colour is solid black.
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  // Not explicit, so a Color32 can be passed where a Color is expected.
  Color(const Color32& c);

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  // This is not the pure (1, 1, 0) that TryParseHtmlString returns for "yellow"; green() likewise
  // differs from the darker named "green".
  static constexpr Color yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0, 0, 0, 0}; }

  // Every index other than 0, 1 and 2 reads alpha; there is no range check.
  float operator[](int i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
  float& operator[](int i) { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
  // The weights add up to 1, so a grey keeps its own value. Alpha plays no part.
  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
  Vector4 ToVector4() const { return {r, g, b, a}; }

  static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
  // t outside 0..1 extrapolates: from 0.2 to 0.6 at 1.5 gives 0.8.
  static Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // With hdr true, a v above 1 is kept in the result; with false, the computed components are
  // clamped to 0..1.
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);
  static void RGBToHSV(Color rgb, float& h, float& s, float& v);

  // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", or a colour name without the "#".
  static bool TryParseHtmlString(const std::string& text, Color& out);
  static std::string ToHtmlStringRGB(Color c);
  static std::string ToHtmlStringRGBA(Color c);

  // Alpha is added too, so the sum of two opaque colours has alpha 2.
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
  friend constexpr Color operator*(float d, Color x) { return x * d; }
  friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
  // Equal means closer than about 0.00001 in RGBA space. This is not transitive, so it does not
  // suit hashing or ordered keys.
  friend bool operator==(Color x, Color y) { return (x.ToVector4() - y.ToVector4()).sqrMagnitude() < 9.99999944e-11f; }
  friend bool operator!=(Color x, Color y) { return !(x == y); }
};

}  // namespace engine
