/*
 * Supplies 2D vector helpers for angles, rotation, screen distances and random directions; angles
 * go in and out in degrees and are converted to radians only around the trigonometric calls.
 */
#include "core/utilities/Vector2Extensions.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"

namespace RuzaduVaved {

engine::Vector2 Vector2Extensions::Abs(engine::Vector2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }

float Vector2Extensions::ToAngle(engine::Vector2 v) {
  using engine::Mathf;
  engine::Vector2 n = v.normalized();
  // Clamped so that rounding in the normalisation never leaves asin's domain.
  if (n.x > 0.0f) return std::asin(Mathf::Clamp(n.y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  // This branch and the next cover x of 0 or less, where asin alone cannot tell left from right.
  // (-1, 1) gives acos(-0.707) = 135 here, and (-1, -1) gives 45 + 180 = 225 below.
  if (n.y > 0.0f) return std::acos(Mathf::Clamp(n.x, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  return std::asin(Mathf::Clamp(-n.y, -1.0f, 1.0f)) * Mathf::Rad2Deg + 180.0f;
}

engine::Vector2 Vector2Extensions::Rotate(engine::Vector2 v, float degrees) {
  float r = degrees * engine::Mathf::Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

engine::Vector2 Vector2Extensions::AddScreenSpaceCm(engine::Vector2 v, engine::Vector2 cm) {
  // An inch is 2.54 cm, so 5.08 cm at 100 dpi adds 200 pixels.
  return v + cm / 2.54f * engine::Screen::dpi();
}

engine::Vector2 Vector2Extensions::RandomVector2() {
  float x = static_cast<float>(engine::Random::Range(-1, 1));
  float y = static_cast<float>(engine::Random::Range(-1, 1));
  return engine::Vector2(x, y).normalized();
}

}  // namespace RuzaduVaved
