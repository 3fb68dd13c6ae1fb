/*
 * Finds the nearest triangle hit by transforming the renderer's triangles to world space and
 * testing each with the Möller–Trumbore method. A mesh renderer supplies its mesh's vertices and a
 * skinned one its deformed vertices, while indexes and texture coordinates come from the mesh in
 * both cases. The world bounds reject distant rays before that loop. `hit` is written only when a
 * triangle is accepted, so a miss leaves it unchanged.
 */
#include "engine/render/MeshRaycast.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

bool MeshRaycast::Raycast(const Ray& ray, const Renderer& renderer, MeshHit& hit, float maxDistance) {
  const Mesh* mesh = nullptr;
  const std::vector<Vector3>* positions = nullptr;
  if (auto* mr = dynamic_cast<const MeshRenderer*>(&renderer)) {
    mesh = mr->drawnMesh();
    if (mesh) positions = &mesh->vertices();
  } else if (auto* sr = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
    mesh = sr->sharedMesh().get();
    if (mesh) positions = &sr->deformedVertices();
  }
  if (!mesh || !positions) return false;
  float d;
  Bounds box = renderer.bounds();
  // A flat mesh has a box without thickness; the small margin keeps rounding from missing it.
  box.Expand(1e-4f);
  // A ray starting inside the box skips the distance test, since triangles may lie closer than the
  // box's far side.
  if (!box.Contains(ray.origin) && (!box.IntersectRay(ray.origin, ray.direction, d) || d > maxDistance)) return false;

  const Matrix4x4& m = renderer.transform()->localToWorldMatrix();
  const auto& uv = mesh->uv();
  bool found = false;
  // Starting at the limit lets one comparison enforce both maxDistance and the nearest hit.
  float best = maxDistance;
  // Sub-meshes are read in place (no copy per query); triangle indexes run on across them.
  std::size_t offset = 0;
  for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
    const std::vector<int>& tris = mesh->GetTriangles(sub);
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
      Vector3 p0 = m.MultiplyPoint3x4((*positions)[tris[t]]);
      Vector3 p1 = m.MultiplyPoint3x4((*positions)[tris[t + 1]]);
      Vector3 p2 = m.MultiplyPoint3x4((*positions)[tris[t + 2]]);
      Vector3 e1 = p1 - p0, e2 = p2 - p0;
      Vector3 pv = Vector3::Cross(ray.direction, e2);
      float det = Vector3::Dot(e1, pv);
      // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
      // area. Its sign is ignored, so both faces count.
      if (std::fabs(det) < 1e-12f) continue;
      float inv = 1.0f / det;
      Vector3 tv = ray.origin - p0;
      float u = Vector3::Dot(tv, pv) * inv;
      if (u < 0.0f || u > 1.0f) continue;
      Vector3 qv = Vector3::Cross(tv, e1);
      float v = Vector3::Dot(ray.direction, qv) * inv;
      if (v < 0.0f || u + v > 1.0f) continue;
      float dist = Vector3::Dot(e2, qv) * inv;
      if (dist < 0.0f || dist > best) continue;
      best = dist;
      found = true;
      hit.distance = dist;
      hit.point = ray.GetPoint(dist);
      Vector3 n = Vector3::Cross(e1, e2).normalized();
      hit.normal = Vector3::Dot(n, ray.direction) > 0.0f ? -n : n;
      // With 36 indexes in sub-mesh 0, the triangle at t = 3 in sub-mesh 1 reports 39.
      hit.triangleIndex = static_cast<int>(offset + t);
      if (uv.size() == positions->size()) {
        Vector2 a = uv[tris[t]], b = uv[tris[t + 1]], c = uv[tris[t + 2]];
        hit.uv = a * (1.0f - u - v) + b * u + c * v;
        float uvArea = std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        float worldArea = Vector3::Cross(e1, e2).magnitude();
        // Both areas are twice the true ones, so the factor cancels. A uv area of 1 over a world
        // area of 4 gives 0.5 per unit.
        hit.uvPerWorldUnit = worldArea > 0.0f ? std::sqrt(uvArea / worldArea) : 0.0f;
      } else {
        hit.uv = Vector2::zero();
        hit.uvPerWorldUnit = 0.0f;
      }
    }
    offset += tris.size();
  }
  return found;
}

}  // namespace engine
