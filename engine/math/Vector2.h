/*
 * Provides a 2D float vector and its integer counterpart as plain value types. Vector2 arithmetic
 * returns new values, and the compound operators are written through the binary ones, so each
 * formula exists once. Lerp clamps t, while LerpUnclamped lets it run past the ends. Vector2Int
 * converts to Vector2 implicitly, which lets integer coordinates be passed to the float functions.
 */
#pragma once

#include <glm/vec2.hpp>

#include "engine/math/Mathf.h"

namespace engine {

// Declared only, so this header and the Vector3 one need not include each other.
struct Vector3;

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  // Length at or below which normalized() returns zero.
  static constexpr float kEpsilon = 0.00001f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  explicit Vector2(const glm::vec2& v) : x(v.x), y(v.y) {}
  Vector2(const Vector3& v);  // drops z, as the engine's implicit conversion does
  glm::vec2 glm() const { return {x, y}; }

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }

  // An index other than 0 selects y; there is no range check.
  float operator[](int i) const { return i == 0 ? x : y; }
  float& operator[](int i) { return i == 0 ? x : y; }

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
  Vector2 normalized() const;
  // Changes this vector in place, whereas normalized() returns a copy.
  void Normalize() { *this = normalized(); }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static float Angle(Vector2 from, Vector2 to);
  static float SignedAngle(Vector2 from, Vector2 to);
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  // A quarter turn anticlockwise with y up: (1, 0) becomes (0, 1).
  static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // The normal must have unit length. (1, -1) against (0, 1) has dot product -1 and becomes (1,
  // 1).
  static Vector2 Reflect(Vector2 direction, Vector2 normal) { return direction - normal * (2.0f * Dot(normal, direction)); }
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  // Multiplies component by component, like Scale; Dot gives the scalar product.
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float d) { return *this = *this * d; }
  Vector2& operator/=(float d) { return *this = *this / d; }
  // Equal when closer than 1e-5, as the engine compares vectors.
  friend bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
  // Tolerant equality does not chain: x values 0, 0.000008 and 0.000016 match their neighbours,
  // but the first and last differ.
  friend bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
};

struct Vector2Int {
  int x = 0;
  int y = 0;
  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
  // A float holds whole numbers exactly only up to 2^24 in size, so larger coordinates may be
  // rounded.
  operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
  // Exact comparison, unlike the tolerant one of Vector2.
  friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;
};

}  // namespace engine
