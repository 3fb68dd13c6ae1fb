#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw };

// Attack, decay and release in seconds; sustain is the level (0..1) held between decay and
// release. The release is the last part of the clip, so a note ends silent.
struct AdsrEnvelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.02f;

  // Full level from the first sample to the last.
  static AdsrEnvelope Flat() { return {0.0f, 0.0f, 1.0f, 0.0f}; }
  // Gain at `t` seconds into a note `length` seconds long.
  float At(float t, float length) const;
};

// Mono clips made by content: tones, chords and noise bursts shaped by an envelope.
class AudioSynth {
 public:
  static constexpr int kDefaultFrequency = 44100;

  // One waveform at `frequency` Hz peaking at `amplitude`.
  static std::shared_ptr<AudioClip> Tone(std::string name, Waveform waveform, float frequency, float seconds,
                                         float amplitude = 0.5f, AdsrEnvelope envelope = {},
                                         int sampleRate = kDefaultFrequency);
  // Several tones of the same waveform, summed and scaled so the sum peaks at `amplitude`.
  static std::shared_ptr<AudioClip> Chord(std::string name, Waveform waveform, const std::vector<float>& frequencies,
                                          float seconds, float amplitude = 0.5f, AdsrEnvelope envelope = {},
                                          int sampleRate = kDefaultFrequency);
  // White noise; the same seed gives the same burst.
  static std::shared_ptr<AudioClip> Noise(std::string name, float seconds, float amplitude = 0.5f,
                                          AdsrEnvelope envelope = {}, std::uint32_t seed = 1,
                                          int sampleRate = kDefaultFrequency);

  // The waveform's value (-1..1) at `phase` cycles (only the fraction counts).
  static float Wave(Waveform waveform, double phase);
};

}  // namespace engine
