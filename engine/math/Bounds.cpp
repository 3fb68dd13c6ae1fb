/*
 * Clips the ray against the box one axis at a time and keeps the overlap of the distance ranges;
 * an empty overlap, or one wholly behind the origin, is a miss.
 */
#include "engine/math/Bounds.h"

#include <utility>

namespace engine {

bool Bounds::IntersectRay(Vector3 origin, Vector3 direction, float& distance) const {
  Vector3 mn = min(), mx = max();
  float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
  for (int i = 0; i < 3; ++i) {
    if (Mathf::Abs(direction[i]) < 1e-12f) {
      if (origin[i] < mn[i] || origin[i] > mx[i]) return false;
      continue;
    }
    // Distances are in multiples of direction's length, so they are true lengths only for a unit
    // direction.
    float t1 = (mn[i] - origin[i]) / direction[i];
    float t2 = (mx[i] - origin[i]) / direction[i];
    if (t1 > t2) std::swap(t1, t2);
    tmin = Mathf::Max(tmin, t1);
    tmax = Mathf::Min(tmax, t2);
    if (tmin > tmax) return false;
  }
  if (tmax < 0.0f) return false;
  // A ray starting inside the box reports 0.
  distance = tmin > 0.0f ? tmin : 0.0f;
  return true;
}

}  // namespace engine
