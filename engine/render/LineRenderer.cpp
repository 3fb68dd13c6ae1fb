/*
 * Stores a line's points and derives from them the world-space strip and the local bounds. Points
 * stay in the space they were given in; useWorldSpace_ decides at each call whether they need
 * converting.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " out of range");
    return;
  }
  positions_[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer.GetPosition: index " + std::to_string(index) + " out of range");
    return Vector3::zero();
  }
  return positions_[index];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
  std::vector<Vector3> out = positions_;
  if (!useWorldSpace_) {
    for (auto& p : out) p = transform()->TransformPoint(p);
  }
  // Two points are left open, since closing them would only retrace the same segment.
  if (loop_ && out.size() > 2) out.push_back(out.front());
  return out;
}

Bounds LineRenderer::localBounds() const {
  if (useWorldSpace_) return LocalBoxAround(positions_);
  Bounds b;
  if (positions_.empty()) return b;
  // Starts the box at the first point; growing a default box could pull in a place the line never
  // touches.
  b.SetMinMax(positions_[0], positions_[0]);
  for (const Vector3& p : positions_) b.Encapsulate(p);
  return b;
}

}  // namespace engine
