#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class NoiseSettings;
class VirtualCamera;

// Shakes of a virtual camera's view, each ending with the view at rest. The tweens die with
// the camera.
struct CameraShake {
  // Punches the view's rotation by `direction` (degrees per axis) and lets it swing back:
  // `vibrato` swings a second, `elasticity` (0..1) how far the backswings go.
  static Tween Punch(VirtualCamera* camera, Vector3 direction, float duration = 0.5f, int vibrato = 15,
                     float elasticity = 1.0f);
  // Gives the camera a noise channel when it has none and shakes it by `profile`, the gains
  // falling from 1 to 0 over `duration`; then the channel loses the profile and its gains go
  // back to 1. Shakes started this way may overlap.
  static Tween FadingNoise(VirtualCamera* camera, NoiseSettings* profile, float duration);
};

}  // namespace engine
