/*
 * Adds one scaled, possibly rotated Box2D polygon to a body; a new size takes effect through
 * ShapeChanged.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

BoxCollider2D::BoxCollider2D(const BoxCollider2D& other) = default;
BoxCollider2D::~BoxCollider2D() = default;

void BoxCollider2D::SetSize(Vector2 v) {
  size_ = v;
  ShapeChanged();
}

void BoxCollider2D::AddShapes(b2Body& body, const b2Transform& frame, Vector2 scale) {
  // Smallest half extent, so a zero size still gives a box 0.01 thick instead of a degenerate
  // polygon.
  constexpr float kMin = 0.005f;
  float hx = std::max(std::fabs(size_.x * scale.x) * 0.5f, kMin);
  float hy = std::max(std::fabs(size_.y * scale.y) * 0.5f, kMin);
  // The offset is scaled first and then placed by the frame, so the scale acts along the
  // collider's own axes.
  b2Vec2 center = b2Mul(frame, b2Vec2(offset().x * scale.x, offset().y * scale.y));
  b2PolygonShape box;
  box.SetAsBox(hx, hy, center, frame.q.GetAngle());
  AddFixture(body, box);
}

}  // namespace engine
