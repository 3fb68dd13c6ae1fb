/*
 * Computes an impulse's strength over time and distance.
 */
#include "engine/cameras/ImpulseDefinition.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float ImpulseDefinition::Envelope(float t) const {
  if (t < 0.0f || t >= duration()) return 0.0f;
  // With attack 0 this branch is not entered, which avoids the division and starts the envelope at
  // 1.
  if (t < attack) {
    float u = t / attack;
    return u * u * (3.0f - 2.0f * u);
  }
  t -= attack;
  if (t <= sustain) return 1.0f;
  // With the default values, t 0.55 is halfway through the decay and gives 0.25.
  float u = decay > 0.0f ? Mathf::Clamp01((t - sustain) / decay) : 1.0f;
  return (1.0f - u) * (1.0f - u);
}

float ImpulseDefinition::Signal(float t) const {
  return amplitudeGain * Envelope(t) * std::cos(2.0f * Mathf::PI * frequency * t);
}

float ImpulseDefinition::Attenuation(float distance) const {
  if (dissipationDistance <= 0.0f) return 1.0f;
  float u = Mathf::Clamp01(distance / dissipationDistance);
  // Half the dissipation distance gives 0.5.
  return 1.0f - u * u * (3.0f - 2.0f * u);
}

}  // namespace engine
