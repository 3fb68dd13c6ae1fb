#pragma once

namespace engine {

// What a virtual camera asks of the real camera's lens.
struct LensSettings {
  // Vertical, in degrees.
  float fieldOfView = 60.0f;
  // Half the view's height in world units, for orthographic cameras.
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
};

}  // namespace engine
