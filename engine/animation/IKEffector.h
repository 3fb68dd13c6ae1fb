#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// A goal of an IK solver: a target transform, and how far (0..1) the bone goes to its
// position and turns to its rotation. Without a target it does nothing.
struct IKEffector {
  Ref<Transform> target;
  float positionWeight = 0.0f;
  float rotationWeight = 0.0f;
};

}  // namespace engine
