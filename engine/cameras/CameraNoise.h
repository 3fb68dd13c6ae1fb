#pragma once

#include "engine/cameras/NoiseSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// The noise channel of a virtual camera (on the camera's object): shakes the camera by a
// noise profile, scaled by the amplitude gain and sped up by the frequency gain. Without a
// profile it does nothing.
class CameraNoise : public Behaviour {
 public:
  NoiseSettings* noiseProfile() const { return profile_.get(); }
  void SetNoiseProfile(NoiseSettings* profile) { profile_ = profile; }
  float amplitudeGain() const { return amplitudeGain_; }
  void SetAmplitudeGain(float gain) { amplitudeGain_ = gain; }
  float frequencyGain() const { return frequencyGain_; }
  void SetFrequencyGain(float gain) { frequencyGain_ = gain; }

  // Moves the noise on by `deltaTime` and gives this frame's position (camera axes) and
  // rotation (Euler degrees) offsets.
  void Advance(float deltaTime, Vector3& position, Vector3& rotation);

 private:
  Ref<NoiseSettings> profile_;
  float amplitudeGain_ = 1.0f;
  float frequencyGain_ = 1.0f;
  float time_ = 0.0f;
};

}  // namespace engine
