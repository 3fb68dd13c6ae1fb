#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Renderer;

struct MeshHit {
  float distance = 0.0f;
  Vector3 point;
  Vector3 normal;  // of the face, in world space, towards the ray's side
  Vector2 uv;
  int triangleIndex = -1;  // index of the triangle's first corner in the mesh's triangles()
  // Texture coordinates per world unit around the hit (for sizing a brush on the surface).
  float uvPerWorldUnit = 0.0f;
};

// Ray against the triangles a mesh or skinned mesh renderer draws (blend shapes applied), in
// world space, both faces; the nearest hit within maxDistance.
class MeshRaycast {
 public:
  static bool Raycast(const Ray& ray, const Renderer& renderer, MeshHit& hit, float maxDistance = Mathf::Infinity);
};

}  // namespace engine
