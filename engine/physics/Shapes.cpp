/*
 * Builds Bullet boxes from half extents, raising each one to at least 0.001.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>

namespace engine::physics_detail {

std::unique_ptr<btCollisionShape> MakeBox(Vector3 h) {
  constexpr float kMin = 1e-3f;
  btVector3 half(std::max(h.x, kMin), std::max(h.y, kMin), std::max(h.z, kMin));
  auto box = std::make_unique<btBoxShape>(half);
  float minHalf = std::min({half.x(), half.y(), half.z()});
  // A thinnest half extent of 0.02 gets a margin of 0.01, not 0.04.
  box->setMargin(std::min(0.04f, minHalf * 0.5f));
  return box;
}

}  // namespace engine::physics_detail
