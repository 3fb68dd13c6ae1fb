/*
 * Turns a mesh into a Bullet collision shape, either a convex hull of its vertices or a triangle
 * tree. CreateShape picks the kind and records which mesh and version it used; shapeOutdated
 * compares that record with the current source. Scale is multiplied into the points, so a new
 * scale needs a new shape.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {

// Bullet's triangle shape reads its triangles from outside; this one keeps them (filled before
// the shape builds its tree).
struct TriangleStore {
  btTriangleMesh triangles;
  TriangleStore(const Mesh& mesh, Vector3 scale) {
    const auto& v = mesh.vertices();
    const std::vector<int> t = mesh.triangles();
    int count = static_cast<int>(v.size());
    auto at = [&](int i) {
      const Vector3& p = v[static_cast<std::size_t>(i)];
      return btVector3(p.x * scale.x, p.y * scale.y, p.z * scale.z);
    };
    // The bound drops an incomplete triangle at the end: 7 indices give at most two triangles.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
      if (t[i] < 0 || t[i + 1] < 0 || t[i + 2] < 0 || t[i] >= count || t[i + 1] >= count || t[i + 2] >= count)
        continue;
      triangles.addTriangle(at(t[i]), at(t[i + 1]), at(t[i + 2]));
    }
  }
};
// TriangleStore must stay the first base: bases are built in order, and the Bullet shape reads the
// triangles in its constructor.
class OwningTriangleMeshShape final : private TriangleStore, public btBvhTriangleMeshShape {
 public:
  OwningTriangleMeshShape(const Mesh& mesh, Vector3 scale)
      : TriangleStore(mesh, scale), btBvhTriangleMeshShape(&triangles, true) {}
};

// Uses the same index test as TriangleStore, so true means the triangle shape will get at least
// one triangle.
bool HasValidTriangle(const Mesh& mesh) {
  int count = mesh.vertexCount();
  std::vector<int> triangles = mesh.triangles();
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const int* t = &triangles[i];
    if (t[0] >= 0 && t[1] >= 0 && t[2] >= 0 && t[0] < count && t[1] < count && t[2] < count) return true;
  }
  return false;
}

constexpr float kHullMargin = 0.005f;

}  // namespace

MeshCollider::MeshCollider(const MeshCollider& other) = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetConvex(bool value) {
  convex_ = value;
  ShapeChanged();
}

const Mesh* MeshCollider::source() const {
  if (mesh_) return mesh_.get();
  auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh().get() : nullptr;
}

bool MeshCollider::shapeOutdated() const {
  const Mesh* mesh = source();
  return mesh != built_ || (mesh && mesh->version() != builtVersion_);
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 scale) const {
  const Mesh* mesh = source();
  // Recorded before the empty-mesh return, so a missing or empty mesh does not count as outdated
  // until it changes.
  built_ = mesh;
  builtVersion_ = mesh ? mesh->version() : 0;
  if (!mesh || mesh->vertexCount() == 0) return std::make_unique<btEmptyShape>();
  Rigidbody* rb = GetComponentInParent<Rigidbody>();
  // Bullet's triangle tree is meant for bodies that are not dynamic, and it needs a triangle to
  // hold; otherwise the hull is used.
  bool hull = convex_ || (rb && !rb->isKinematic()) || !HasValidTriangle(*mesh);
  if (hull) {
    auto shape = std::make_unique<btConvexHullShape>();
    // False puts off the bounds update, which then runs once after the last point instead of for
    // each.
    for (const Vector3& v : mesh->vertices()) shape->addPoint(btVector3(v.x * scale.x, v.y * scale.y, v.z * scale.z), false);
    shape->recalcLocalAabb();
    shape->optimizeConvexHull();
    shape->setMargin(kHullMargin);
    return shape;
  }
  return std::make_unique<OwningTriangleMeshShape>(*mesh, scale);
}

float MeshCollider::localVolume() const {
  const Mesh* mesh = source();
  if (!mesh) return 0.0f;
  // The volume is that of the bounding box, unscaled: bounds of 2 by 3 by 4 give 24 whatever the
  // mesh's form.
  Vector3 s = mesh->bounds().size();
  return std::fabs(s.x * s.y * s.z);
}

}  // namespace engine
