/*
 * Filters a signal one sample at a time with five coefficients worked out from a kind, a frequency
 * and a q. Set replaces only the coefficients and leaves the last inputs and outputs alone, so a
 * sweep can call it between Process calls without restarting the filter. One object serves one
 * signal.
 */
#include "content/kit/audio/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::kit {

Biquad::Biquad(Kind kind, float frequency, float q, int sampleRate, float gainDb)
    : kind_(kind), sampleRate_(sampleRate), gainDb_(gainDb) {
  Set(frequency, q);
}

void Biquad::Set(float frequency, float q) {
  // At 44100 Hz this holds the frequency to 10..19845, short of the half rate where alpha reaches
  // zero.
  float f = std::clamp(frequency, 10.0f, 0.45f * static_cast<float>(sampleRate_));
  float w = 2.0f * std::numbers::pi_v<float> * f / static_cast<float>(sampleRate_);
  float cw = std::cos(w), sw = std::sin(w);
  float alpha = sw / (2.0f * std::max(q, 0.05f));
  float b0, b1, b2, a0, a1, a2;
  switch (kind_) {
    case Kind::LowPass:
      b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Kind::HighPass:
      b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Kind::BandPass:  // peak gain of 1 at the centre
      b0 = alpha, b1 = 0, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Kind::Peak:
    default: {
      float a = std::pow(10.0f, gainDb_ / 40.0f);
      b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a, a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
      break;
    }
  }
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

float Biquad::Process(float x) {
  float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // Older values move first, or x2_ and y2_ would get the new sample.
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return y;
}

}  // namespace content::kit
