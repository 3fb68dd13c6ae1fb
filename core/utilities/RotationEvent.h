#pragma once

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"

namespace RuzaduVaved {

// An event with a rotation, for wiring in content.
class RotationEvent : public engine::Event<engine::Quaternion> {};

}  // namespace RuzaduVaved
