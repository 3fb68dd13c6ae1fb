#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/math/Vector3.h"

namespace engine::physics_detail {

// A box whose collision margin never eats into a thin side.
std::unique_ptr<btCollisionShape> MakeBox(Vector3 halfExtents);

}  // namespace engine::physics_detail
