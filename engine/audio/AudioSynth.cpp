/*
 * Makes mono clips from computed waves or noise. Tone, Chord and Noise each supply a function
 * giving the raw value of a frame, and Render calls it for the whole clip, scaling by amplitude
 * and envelope. Requests with a bad length or sample rate are logged and give null. Periodic waves
 * are worked out from the frame number, while noise carries state from one frame to the next.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr float kMaxSeconds = 600.0f;

// Frames of a note, or -1 (logged) when the request makes no sense.
int FrameCount(const std::string& name, float seconds, int sampleRate) {
  // The negated range test also refuses NaN. At the limits, 600 s at 384000 Hz is 230400000
  // frames, which fits an int.
  if (!(seconds >= 0.0f && seconds <= kMaxSeconds) || sampleRate <= 0 || sampleRate > 384000) {
    Log::Error("Audio clip '" + name + "' not made: " + std::to_string(seconds) + " s at " +
               std::to_string(sampleRate) + " Hz");
    return -1;
  }
  return static_cast<int>(std::lround(static_cast<double>(seconds) * sampleRate));
}

// Cycles of `frequency` completed at frame i; multiplied before dividing, so whole fractions
// of a cycle land exactly.
double Cycles(float frequency, int i, int sampleRate) { return static_cast<double>(frequency) * i / sampleRate; }

// `sample(i)` is the raw wave at frame i.
template <class SampleFn>
std::shared_ptr<AudioClip> Render(std::string name, float seconds, float amplitude, const AdsrEnvelope& envelope,
                                  int sampleRate, SampleFn&& sample) {
  int frames = FrameCount(name, seconds, sampleRate);
  if (frames < 0) return nullptr;
  std::vector<float> data(static_cast<std::size_t>(frames));
  // Taken from the rounded frame count, so the release ends with the data and not at the requested
  // time.
  float length = static_cast<float>(frames) / static_cast<float>(sampleRate);
  // Frames are made in order, one sample call each, which Noise needs for a repeatable sequence.
  for (int i = 0; i < frames; ++i) {
    float t = static_cast<float>(static_cast<double>(i) / sampleRate);
    data[static_cast<std::size_t>(i)] = amplitude * envelope.At(t, length) * static_cast<float>(sample(i));
  }
  return std::make_shared<AudioClip>(std::move(name), 1, sampleRate, std::move(data));
}
}  // namespace

// Rises to 1 over the attack, falls to the sustain level over the decay, then holds. With attack
// 0.1, decay 0.1 and sustain 0.5, t = 0.05 gives 0.5 and t = 0.15 gives 0.75. A zero attack or
// decay never enters its branch, so nothing is divided by zero.
float AdsrEnvelope::At(float t, float length) const {
  float level;
  if (t < attack) {
    level = t / attack;
  } else if (t < attack + decay) {
    level = 1.0f + (sustain - 1.0f) * (t - attack) / decay;
  } else {
    level = sustain;
  }
  float untilEnd = length - t;
  // The release is a factor on top of the other stages, so a short note can fade while still in
  // its attack. With release 0.2 and length 1, t = 0.9 halves the level.
  if (untilEnd < release) level *= std::max(0.0f, untilEnd / release);
  return level;
}

float AudioSynth::Wave(Waveform waveform, double phase) {
  // Keeps the fraction of a cycle. Because floor rounds down, negative phases wrap too: -0.25
  // becomes 0.75.
  double f = phase - std::floor(phase);
  switch (waveform) {
    case Waveform::Sine:
      return static_cast<float>(std::sin(2.0 * std::numbers::pi * f));
    case Waveform::Square:
      return f < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle:
      // Starts at 0, peaks at 1 for f = 0.25 and reaches -1 at 0.75, rising from zero like the
      // sine.
      return static_cast<float>(f < 0.25 ? 4.0 * f : (f < 0.75 ? 2.0 - 4.0 * f : 4.0 * f - 4.0));
    case Waveform::Saw:
      // Climbs from 0 towards 1, then jumps to -1 at half a cycle and climbs back to 0.
      return static_cast<float>(f < 0.5 ? 2.0 * f : 2.0 * f - 2.0);
  }
  return 0.0f;
}

std::shared_ptr<AudioClip> AudioSynth::Tone(std::string name, Waveform waveform, float frequency, float seconds,
                                            float amplitude, AdsrEnvelope envelope, int sampleRate) {
  return Render(std::move(name), seconds, amplitude, envelope, sampleRate,
                [&](int i) { return Wave(waveform, Cycles(frequency, i, sampleRate)); });
}

std::shared_ptr<AudioClip> AudioSynth::Chord(std::string name, Waveform waveform, const std::vector<float>& frequencies,
                                             float seconds, float amplitude, AdsrEnvelope envelope, int sampleRate) {
  if (frequencies.empty()) {
    Log::Error("Audio clip '" + name + "' not made: a chord of no notes");
    return nullptr;
  }
  // Averaging keeps the sum within -1..1: three waves all at 1 add up to 3 and come out as 1.
  float scale = 1.0f / static_cast<float>(frequencies.size());
  return Render(std::move(name), seconds, amplitude, envelope, sampleRate, [&](int i) {
    float sum = 0.0f;
    for (float f : frequencies) sum += Wave(waveform, Cycles(f, i, sampleRate));
    return sum * scale;
  });
}

std::shared_ptr<AudioClip> AudioSynth::Noise(std::string name, float seconds, float amplitude, AdsrEnvelope envelope,
                                             std::uint32_t seed, int sampleRate) {
  // A private xorshift, so a burst neither depends on nor moves the game's random sequence.
  std::uint32_t state = seed ? seed : 0x9E3779B9u;
  // The state is captured by reference and moves on with each call. It must not be zero, since
  // these shifts would then yield zero forever, hence the substitute for seed 0.
  return Render(std::move(name), seconds, amplitude, envelope, sampleRate, [&](int) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the state, 1 to 4294967295, to a range from just above -1 up to 1.
    return static_cast<double>(state) / 2147483647.5 - 1.0;
  });
}

}  // namespace engine
