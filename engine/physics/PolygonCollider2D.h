#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon (convex or not) given by its corners in order, in the object's local space.
class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D();
  PolygonCollider2D(const PolygonCollider2D& other);
  ~PolygonCollider2D() override;

  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);

 protected:
  void AddShapes(b2Body& body, const b2Transform& frame, Vector2 scale) override;

 private:
  std::vector<Vector2> points_;
};

}  // namespace engine
