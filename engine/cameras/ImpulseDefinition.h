#pragma once

namespace engine {

// The shape of an impulse: it swells over `attack`, holds for `sustain` and dies away over
// `decay` (seconds), swinging `frequency` times a second, weaker with distance until it is
// gone at `dissipationDistance`.
struct ImpulseDefinition {
  float amplitudeGain = 1.0f;
  float frequency = 8.0f;
  float attack = 0.0f;
  float sustain = 0.2f;
  float decay = 0.7f;
  float dissipationDistance = 100.0f;

  float duration() const { return attack + sustain + decay; }
  // 0..1 at `t` seconds after the impulse.
  float Envelope(float t) const;
  // The signal's factor at `t` seconds, before direction and distance: envelope times swing.
  float Signal(float t) const;
  // 0..1 at a distance from where it was raised.
  float Attenuation(float distance) const;
};

}  // namespace engine
