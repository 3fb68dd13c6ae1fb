#pragma once

namespace engine {
class PolygonCollider2D;
class Sprite;
}  // namespace engine

namespace RuzaduVaved {

class PolygonCollider2DExtensions {
 public:
  // The collider takes the picture's physics shapes as its paths, one path per shape.
  static void UpdatePhysicsShape(engine::PolygonCollider2D* collider, const engine::Sprite& sprite);
};

}  // namespace RuzaduVaved
