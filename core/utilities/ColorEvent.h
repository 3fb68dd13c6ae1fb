#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace RuzaduVaved {

// An event with a colour, for wiring in content.
class ColorEvent : public engine::Event<engine::Color> {};

}  // namespace RuzaduVaved
