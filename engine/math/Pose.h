/*
 * Pairs a position with a rotation as a plain value that starts at the origin, unrotated, and
 * compares with the tolerant equality of both members.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A position with a rotation.
struct Pose {
  Vector3 position;
  Quaternion rotation;

  constexpr Pose() = default;
  constexpr Pose(Vector3 position_, Quaternion rotation_) : position(position_), rotation(rotation_) {}

  friend bool operator==(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }
};

}  // namespace engine
