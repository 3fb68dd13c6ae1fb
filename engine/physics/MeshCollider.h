#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

// A collider from a mesh's triangles: its own mesh, else the MeshFilter's on the object (a
// primitive or any triangle list). Convex colliders use the hull of the vertices and may move
// with a dynamic body; a concave one is for static and kinematic use, and on a dynamic body it
// falls back to its hull. Edits to the mesh are picked up at the next step.
class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  MeshCollider(const MeshCollider& other);
  ~MeshCollider() override;

  bool convex() const { return convex_; }
  void SetConvex(bool value);
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  float localVolume() const override;
  bool dependsOnBodyType() const override { return !convex_; }
  bool shapeOutdated() const override;

 private:
  bool convex_ = false;
  const Mesh* source() const;
  std::shared_ptr<Mesh> mesh_;
  mutable const Mesh* built_ = nullptr;
  mutable std::uint64_t builtVersion_ = 0;
};

}  // namespace engine
