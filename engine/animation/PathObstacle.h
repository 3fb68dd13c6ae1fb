#pragma once

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

namespace engine {

// Marks the space of a box (in its object's local space) as not walkable for path grids,
// while the component is enabled and its object active.
class PathObstacle : public Behaviour {
 public:
  const Bounds& bounds() const { return bounds_; }
  void SetBounds(Bounds localBounds) { bounds_ = localBounds; }
  // The axis-aligned box around the local box as it stands in the world.
  Bounds worldBounds() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Bounds bounds_{Vector3::zero(), Vector3::one()};
};

}  // namespace engine
