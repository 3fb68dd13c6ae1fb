#pragma once

#include <cstdint>
#include <vector>

namespace content::kit {

// The small pieces the kit's sounds are made of: oscillators that keep their phase, noise,
// envelopes and the finishing of a buffer.
class Dsp {
 public:
  static constexpr int kRate = 44100;

  // A phase in cycles that advances by a frequency that may change every sample.
  struct Phase {
    double cycles = 0.0;
    float Advance(float frequency) {
      double p = cycles;
      cycles += static_cast<double>(frequency) / kRate;
      cycles -= static_cast<double>(static_cast<std::int64_t>(cycles));
      return static_cast<float>(p);
    }
  };
  // A repeatable white-noise source, -1..1.
  struct Noise {
    std::uint32_t state = 0x9E3779B9u;
    explicit Noise(std::uint32_t seed = 1) : state(seed * 2654435761u + 1u) {}
    float Next();
    // Uniform in [lo, hi].
    float Range(float lo, float hi) { return lo + (hi - lo) * (Next() * 0.5f + 0.5f); }
  };

  static float Sine(float phase);
  static float Triangle(float phase);
  // Band-limited (polyBLEP) saw and square for `increment` cycles per sample.
  static float Saw(float phase, float increment);
  static float Square(float phase, float increment);

  // exp(-t / tau).
  static float Decay(float t, float tau);
  // 0 before `start`, a linear rise over `attack`, then an exponential decay of `tau`.
  static float Hit(float t, float start, float attack, float tau);
  // An exponential glide from `from` to `to` over `seconds`, then `to`.
  static float Glide(float t, float from, float to, float seconds);
  // The frequency of a MIDI note.
  static float Note(int midi);

  static int Frames(float seconds) { return static_cast<int>(seconds * kRate); }
  // Scales a buffer so its peak is `peak`, after a soft knee that tames rare spikes.
  static void Finish(std::vector<float>& samples, float peak);
};

}  // namespace content::kit
