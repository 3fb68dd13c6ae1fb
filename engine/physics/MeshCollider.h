#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Triangles for a mesh collider: vertex positions in the object's local space and three
// vertex indices per triangle.
struct TriangleMesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;

  static TriangleMesh Box(Vector3 size);
};

// A collider from a triangle list. Convex colliders use the hull of the vertices and may move
// with a dynamic body; a concave one is for static and kinematic use, and on a dynamic body it
// falls back to its hull.
class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  MeshCollider(const MeshCollider& other);
  ~MeshCollider() override;

  bool convex() const { return convex_; }
  void SetConvex(bool value);
  const std::shared_ptr<const TriangleMesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<const TriangleMesh> mesh);
  void SetMesh(TriangleMesh mesh) { SetSharedMesh(std::make_shared<const TriangleMesh>(std::move(mesh))); }

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  float localVolume() const override;
  bool dependsOnBodyType() const override { return !convex_; }

 private:
  bool convex_ = false;
  std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace engine
