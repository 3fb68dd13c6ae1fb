#pragma once

namespace engine {

// Which clock a wait counts: scaled game time stops at time scale 0, real time does not.
enum class DelayType { Scaled, Unscaled };

}  // namespace engine
