#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Bullet's triangle shape reads its triangles from outside; this one keeps them (filled before
// the shape builds its tree).
struct TriangleStore {
  btTriangleMesh triangles;
  TriangleStore(const TriangleMesh& mesh, Vector3 scale) {
    const auto& v = mesh.vertices;
    const auto& t = mesh.triangles;
    int count = static_cast<int>(v.size());
    auto at = [&](int i) {
      const Vector3& p = v[static_cast<std::size_t>(i)];
      return btVector3(p.x * scale.x, p.y * scale.y, p.z * scale.z);
    };
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
      if (t[i] < 0 || t[i + 1] < 0 || t[i + 2] < 0 || t[i] >= count || t[i + 1] >= count || t[i + 2] >= count)
        continue;
      triangles.addTriangle(at(t[i]), at(t[i + 1]), at(t[i + 2]));
    }
  }
};
class OwningTriangleMeshShape final : private TriangleStore, public btBvhTriangleMeshShape {
 public:
  OwningTriangleMeshShape(const TriangleMesh& mesh, Vector3 scale)
      : TriangleStore(mesh, scale), btBvhTriangleMeshShape(&triangles, true) {}
};

bool HasValidTriangle(const TriangleMesh& mesh) {
  int count = static_cast<int>(mesh.vertices.size());
  for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const int* t = &mesh.triangles[i];
    if (t[0] >= 0 && t[1] >= 0 && t[2] >= 0 && t[0] < count && t[1] < count && t[2] < count) return true;
  }
  return false;
}

constexpr float kHullMargin = 0.005f;

}  // namespace

TriangleMesh TriangleMesh::Box(Vector3 size) {
  Vector3 h = size * 0.5f;
  TriangleMesh m;
  for (int i = 0; i < 8; ++i) m.vertices.push_back({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
  m.triangles = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
  return m;
}

MeshCollider::MeshCollider(const MeshCollider& other) = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetConvex(bool value) {
  convex_ = value;
  ShapeChanged();
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const TriangleMesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 scale) const {
  if (!mesh_ || mesh_->vertices.empty()) return std::make_unique<btEmptyShape>();
  Rigidbody* rb = GetComponentInParent<Rigidbody>();
  bool hull = convex_ || (rb && !rb->isKinematic()) || !HasValidTriangle(*mesh_);
  if (hull) {
    auto shape = std::make_unique<btConvexHullShape>();
    for (const Vector3& v : mesh_->vertices) shape->addPoint(btVector3(v.x * scale.x, v.y * scale.y, v.z * scale.z), false);
    shape->recalcLocalAabb();
    shape->optimizeConvexHull();
    shape->setMargin(kHullMargin);
    return shape;
  }
  return std::make_unique<OwningTriangleMeshShape>(*mesh_, scale);
}

float MeshCollider::localVolume() const {
  if (!mesh_ || mesh_->vertices.empty()) return 0.0f;
  Vector3 lo = mesh_->vertices.front(), hi = lo;
  for (const Vector3& v : mesh_->vertices) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  Vector3 s = hi - lo;
  return s.x * s.y * s.z;
}

}  // namespace engine
