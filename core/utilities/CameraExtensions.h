#pragma once

namespace RuzaduVaved {

// Camera and view helpers. The operations on camera objects come with the engine's cameras.
class CameraExtensions {
 public:
  // atan(tan(angle) * proportion), in degrees: an angle of view scaled by an aspect proportion.
  static float AngleProportion(float angle, float proportion);
};

}  // namespace RuzaduVaved
