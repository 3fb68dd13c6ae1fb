#pragma once

namespace content::kit {

// A second-order filter (the usual cookbook shapes), its frequency changeable per sample for
// sweeps.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass, Peak };

  Biquad(Kind kind, float frequency, float q, int sampleRate, float gainDb = 0.0f);
  void Set(float frequency, float q);
  float Process(float x);

 private:
  Kind kind_;
  int sampleRate_;
  float gainDb_;
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace content::kit
