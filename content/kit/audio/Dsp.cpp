/*
 * Supplies the arithmetic behind the kit's sounds. Saw and Square take a phase in cycles, from 0
 * up to 1, which the caller advances; envelopes take a time in seconds and hold no state. Finish
 * comes last, since it needs the loudest sample of the whole buffer.
 */
#include "content/kit/audio/Dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::kit {

namespace {
// Smooths a step within one sample either side of the wrap: -1 at t = 0, +1 just before 1, so a
// saw meets 0 from both sides.
float PolyBlep(float t, float dt) {
  if (dt <= 0.0f) return 0.0f;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}
}  // namespace

// A zero state would stay zero; seed 0 starts at 1.
float Dsp::Noise::Next() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

float Dsp::Sine(float phase) { return std::sin(2.0f * std::numbers::pi_v<float> * phase); }

float Dsp::Triangle(float phase) { return 4.0f * std::abs(phase - std::floor(phase + 0.5f)) - 1.0f; }

float Dsp::Saw(float phase, float increment) { return 2.0f * phase - 1.0f - PolyBlep(phase, increment); }

float Dsp::Square(float phase, float increment) {
  float v = phase < 0.5f ? 1.0f : -1.0f;
  v += PolyBlep(phase, increment);
  float shifted = phase + 0.5f;
  shifted -= std::floor(shifted);
  v -= PolyBlep(shifted, increment);
  return v;
}

float Dsp::Decay(float t, float tau) { return t < 0.0f ? 0.0f : std::exp(-t / tau); }

float Dsp::Hit(float t, float start, float attack, float tau) {
  float u = t - start;
  if (u < 0.0f) return 0.0f;
  if (u < attack) return u / attack;
  return std::exp(-(u - attack) / tau);
}

float Dsp::Glide(float t, float from, float to, float seconds) {
  if (t >= seconds || seconds <= 0.0f) return to;
  // Halfway from 150 to 48 this gives about 85; `from` and `to` must be above zero.
  return from * std::pow(to / from, std::max(t, 0.0f) / seconds);
}

float Dsp::Note(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

void Dsp::Finish(std::vector<float>& samples, float peak) {
  float max = 0.0f;
  for (float s : samples) max = std::max(max, std::abs(s));
  // Silence or an empty buffer is left alone, as there is nothing to divide by.
  if (max <= 0.0f) return;
  // Normalise to 1 with a tanh knee above 0.8, then scale to the peak.
  for (float& s : samples) {
    float v = s / max;
    float a = std::abs(v);
    // A full-scale sample leaves the knee at about 0.95.
    if (a > 0.8f) v = std::copysign(0.8f + 0.2f * std::tanh((a - 0.8f) / 0.2f), v);
    s = v * peak;
  }
}

}  // namespace content::kit
