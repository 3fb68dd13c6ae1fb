#pragma once

namespace engine {

// Force acts over the next fixed step; Impulse changes the velocity at once.
enum class ForceMode2D { Force = 0, Impulse = 1 };

// Dynamic bodies move under forces; kinematic ones only as they are moved; static ones never.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

}  // namespace engine
