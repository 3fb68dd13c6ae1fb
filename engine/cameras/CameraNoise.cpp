#include "engine/cameras/CameraNoise.h"

namespace engine {

void CameraNoise::Advance(float deltaTime, Vector3& position, Vector3& rotation) {
  position = Vector3::zero();
  rotation = Vector3::zero();
  NoiseSettings* profile = profile_.get();
  if (!profile || !isActiveAndEnabled()) return;
  // Time runs at the frequency gain, so changing the gain changes the pace without a jump.
  time_ += deltaTime * frequencyGain_;
  // Each channel on its own stretch of the noise.
  float seed = static_cast<float>(GetInstanceID() % 1000) * 17.13f;
  position = NoiseSettings::Evaluate(profile->positionNoise, time_, {seed, seed + 101.7f, seed + 203.3f}) * amplitudeGain_;
  rotation =
      NoiseSettings::Evaluate(profile->orientationNoise, time_, {seed + 307.1f, seed + 409.9f, seed + 511.5f}) * amplitudeGain_;
}

}  // namespace engine
