#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace RuzaduVaved {

class Vector2Extensions {
 public:
  static engine::Vector3 xy0(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }
  static engine::Vector3 x0y(engine::Vector2 v) { return {v.x, 0.0f, v.y}; }
  static engine::Vector2 Abs(engine::Vector2 v);
  // Degrees counter-clockwise from +x, in (-90, 270]; 180 for the zero vector.
  static float ToAngle(engine::Vector2 v);
  // ToAngle(b) - ToAngle(a), not wrapped.
  static float AngleTo(engine::Vector2 a, engine::Vector2 b) { return ToAngle(b) - ToAngle(a); }
  // Counter-clockwise about z.
  static engine::Vector2 Rotate(engine::Vector2 v, float degrees);
  // v plus a distance in centimetres on the screen, in pixels.
  static engine::Vector2 AddScreenSpaceCm(engine::Vector2 v, engine::Vector2 cm);
  // Components drawn from {-1, 0}, then normalised (the zero vector when all are 0).
  static engine::Vector2 RandomVector2();
};

}  // namespace RuzaduVaved
