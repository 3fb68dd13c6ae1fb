#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// One or more simple polygons (convex or not), each given by its corners in order, in the
// object's local space.
class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D();
  PolygonCollider2D(const PolygonCollider2D& other);
  ~PolygonCollider2D() override;

  // The first path (empty when there is none); setting it leaves that one path.
  const std::vector<Vector2>& points() const;
  void SetPoints(std::vector<Vector2> points);

  int pathCount() const { return static_cast<int>(paths_.size()); }
  // Paths added are empty; paths beyond the count are dropped.
  void SetPathCount(int count);
  // Empty for an index out of range.
  std::vector<Vector2> GetPath(int index) const;
  // Ignored for an index out of range.
  void SetPath(int index, std::vector<Vector2> points);

 protected:
  void AddShapes(b2Body& body, const b2Transform& frame, Vector2 scale) override;

 private:
  void AddPath(b2Body& body, const b2Transform& frame, Vector2 scale, const std::vector<Vector2>& path);

  std::vector<std::vector<Vector2>> paths_;
};

}  // namespace engine
