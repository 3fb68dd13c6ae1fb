/*
 * Adds one Box2D circle to a body, with its centre scaled and placed by the frame.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

CircleCollider2D::CircleCollider2D(const CircleCollider2D& other) = default;
CircleCollider2D::~CircleCollider2D() = default;

void CircleCollider2D::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void CircleCollider2D::AddShapes(b2Body& body, const b2Transform& frame, Vector2 scale) {
  b2CircleShape circle;
  circle.m_p = b2Mul(frame, b2Vec2(offset().x * scale.x, offset().y * scale.y));
  // Radius 0.5 at scale (2, 3) gives 1.5; the lower bound keeps a zero radius from making an empty
  // circle.
  circle.m_radius = std::max(std::fabs(radius_) * std::max(scale.x, scale.y), 0.005f);
  AddFixture(body, circle);
}

}  // namespace engine
