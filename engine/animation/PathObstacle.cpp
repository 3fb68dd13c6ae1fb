/*
 * Registers obstacles with the navigation system while enabled and boxes their transformed
 * corners.
 */
#include "engine/animation/PathObstacle.h"

#include "engine/animation/NavigationSystem.h"
#include "engine/core/Transform.h"

namespace engine {

Bounds PathObstacle::worldBounds() const {
  const Matrix4x4& m = transform()->localToWorldMatrix();
  Vector3 mn = bounds_.min();
  Vector3 mx = bounds_.max();
  Bounds out(m.MultiplyPoint3x4(mn), Vector3::zero());
  // Bits of i pick max over min per axis: 5 gives (max, min, max). Corner 0 already seeded the
  // box.
  for (int i = 1; i < 8; ++i) {
    Vector3 corner{(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
    out.Encapsulate(m.MultiplyPoint3x4(corner));
  }
  return out;
}

void PathObstacle::OnEnable() { NavigationSystem::Get().Add(this); }
void PathObstacle::OnDisable() { NavigationSystem::Get().Remove(this); }

}  // namespace engine
