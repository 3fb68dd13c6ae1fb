#pragma once

#include <span>

#include "engine/math/Vector2.h"

namespace content::kit {

// Signed distances in pixels (negative inside) of the shapes the kit's pictures are drawn from.
class Sdf {
 public:
  static float Circle(engine::Vector2 p, engine::Vector2 centre, float radius);
  // Axis-aligned box with round corners; `halfSize` includes the corners.
  static float RoundedBox(engine::Vector2 p, engine::Vector2 centre, engine::Vector2 halfSize, float radius);
  // The same with its own radius per corner: bottom-left, top-left, top-right, bottom-right.
  static float RoundedBox(engine::Vector2 p, engine::Vector2 centre, engine::Vector2 halfSize, const float radii[4]);
  static float Capsule(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b, float radius);
  // A closed polygon in either winding; self-crossing parts count by the even-odd rule.
  static float Polygon(engine::Vector2 p, std::span<const engine::Vector2> points);
  // Close to exact near the outline, which is all the edge coverage needs.
  static float Ellipse(engine::Vector2 p, engine::Vector2 centre, engine::Vector2 radii);
  // A star of `points` tips, the first pointing up turned by `degrees`, corners rounded by `round`.
  static float Star(engine::Vector2 p, engine::Vector2 centre, float outer, float inner, int points, float round = 0.0f,
                    float degrees = 0.0f);
  // A stroke of `width` along a circle from `fromDegrees` to `toDegrees` (anticlockwise, 0 = +x),
  // with round ends.
  static float Arc(engine::Vector2 p, engine::Vector2 centre, float radius, float width, float fromDegrees,
                   float toDegrees);
  // A heart whose lobes' tops touch y = centre.y + size / 2 and whose tip is at centre.y - size / 2.
  static float Heart(engine::Vector2 p, engine::Vector2 centre, float size);

  // The outline of a shape as a stroke of `width`.
  static float Stroke(float distance, float width);
  static float Union(float a, float b);
  static float Intersect(float a, float b);
  static float Subtract(float a, float b);
  // `p` turned by -degrees about `centre`: a shape evaluated there appears turned by +degrees.
  static engine::Vector2 Rotate(engine::Vector2 p, engine::Vector2 centre, float degrees);
};

}  // namespace content::kit
