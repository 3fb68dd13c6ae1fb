#pragma once

namespace engine {

// Where a search under a finger looks: 3D bodies through a camera ray, 2D bodies at the
// finger's world point, or the canvas UI.
enum class PickSpace { World3D, World2D, Ui };

}  // namespace engine
