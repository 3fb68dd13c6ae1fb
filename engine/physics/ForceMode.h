#pragma once

namespace engine {

// How a force call changes a body's motion. Force and Acceleration act over the next fixed
// step (mass-scaled or not); Impulse and VelocityChange change the velocity at once.
enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

}  // namespace engine
