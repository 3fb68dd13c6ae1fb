/*
 * Renders two tracks as stereo sample buffers, note by note. Each instrument is a function object
 * that holds its own oscillator, noise or filter state and returns one sample per call; Loop::Add
 * calls it for successive samples and sums the result into both channels, wrapping past the end.
 * Because that state moves on with each call, every note gets a fresh instrument. Menu and
 * GamePlay place the notes in beats, then Loop::Finish interleaves the channels and sets the
 * level.
 */
#include "content/kit/audio/MusicLoops.h"

#include <algorithm>
#include <cmath>

#include "content/kit/audio/Biquad.h"
#include "content/kit/audio/Dsp.h"

namespace content::kit {

namespace {
using B = Biquad::Kind;
constexpr float kRate = static_cast<float>(Dsp::kRate);

// A loop being written: notes are rendered one by one and added in, their tails wrapping from
// the end back to the start, so that the loop repeats seamlessly.
class Loop {
 public:
  Loop(float bpm, int beats) : beat_(60.0 / bpm) {
    // Menu: 60 / 96 = 0.625 s a beat, so 32 beats make 20 s or 882000 frames.
    frames_ = static_cast<std::size_t>(std::llround(beat_ * beats * Dsp::kRate));
    left_.assign(frames_, 0.0f);
    right_.assign(frames_, 0.0f);
  }
  float beatSeconds() const { return static_cast<float>(beat_); }

  // Adds `render(t)` for `seconds` from beat `at`, panned from -1 (left) to 1 (right).
  template <class F>
  void Add(double at, float seconds, float gain, float pan, F&& render) {
    auto start = static_cast<std::size_t>(std::llround(at * beat_ * Dsp::kRate));
    // Equal-power panning: the squares of l and r add up to gain squared, so at pan 0 each side
    // gets about 0.71 of the gain.
    float l = gain * std::sqrt(0.5f * (1.0f - pan)), r = gain * std::sqrt(0.5f * (1.0f + pan));
    int n = Dsp::Frames(seconds);
    for (int i = 0; i < n; ++i) {
      float s = render(static_cast<float>(i) / kRate);
      // In GamePlay the stab at beat 31.5 lasts 0.3 s with 0.242 s left, so its last 0.058 s sound
      // over the loop's start.
      std::size_t k = (start + static_cast<std::size_t>(i)) % frames_;
      left_[k] += s * l;
      right_[k] += s * r;
    }
  }

  std::vector<float> Finish(float peak) {
    std::vector<float> out(frames_ * 2);
    for (std::size_t i = 0; i < frames_; ++i) {
      out[2 * i] = left_[i];
      out[2 * i + 1] = right_[i];
    }
    // The channels go through as one buffer, so one maximum scales both and neither is levelled on
    // its own.
    Dsp::Finish(out, peak);
    return out;
  }

 private:
  double beat_;
  std::size_t frames_ = 0;
  std::vector<float> left_, right_;
};

// Drums and instruments: each a function of the time since the note began.
struct Kick {
  Dsp::Phase ph;
  float operator()(float t) {
    return Dsp::Sine(ph.Advance(Dsp::Glide(t, 150, 48, 0.06f))) * Dsp::Hit(t, 0, 0.001f, 0.16f);
  }
};

struct Snare {
  // The fixed seed makes each snare hit the same, sample for sample.
  Dsp::Noise n{7};
  Dsp::Phase ph;
  Biquad bp{B::BandPass, 1900, 0.7f, Dsp::kRate};
  float operator()(float t) {
    return bp.Process(n.Next()) * Dsp::Hit(t, 0, 0.001f, 0.09f) * 1.6f + 0.5f * Dsp::Sine(ph.Advance(190)) * Dsp::Decay(t, 0.04f);
  }
};

struct Clap {
  Dsp::Noise n{9};
  Biquad bp{B::BandPass, 1300, 1.0f, Dsp::kRate};
  float operator()(float t) {
    // Three bursts 11 ms apart: two short ones, then one with the long tail.
    float e = Dsp::Hit(t, 0, 0.001f, 0.006f) + Dsp::Hit(t, 0.011f, 0.001f, 0.006f) + Dsp::Hit(t, 0.022f, 0.001f, 0.08f);
    return bp.Process(n.Next()) * e * 1.8f;
  }
};

struct Hat {
  float tau;
  Dsp::Noise n{13};
  Biquad hp{B::HighPass, 7500, 0.8f, Dsp::kRate};
  explicit Hat(float decay) : tau(decay) {}
  float operator()(float t) { return hp.Process(n.Next()) * Dsp::Hit(t, 0, 0.0005f, tau); }
};

struct Bass {
  float f, length;
  Dsp::Phase a, sub;
  Biquad lp{B::LowPass, 500, 1.0f, Dsp::kRate};
  Bass(float frequency, float seconds) : f(frequency), length(seconds) {}
  float operator()(float t) {
    // Rises over 5 ms and fades over the last 30 ms to zero at `length`, so the note starts and
    // stops without a click; past `length` it stays silent.
    float env = std::min(1.0f, t / 0.005f) * std::clamp((length - t) / 0.03f, 0.0f, 1.0f);
    // The cutoff falls from 1200 Hz towards 300, giving a bright start.
    lp.Set(300.0f + 900.0f * Dsp::Decay(t, 0.08f), 1.0f);
    return (lp.Process(Dsp::Saw(a.Advance(f), f / kRate)) * 0.8f + 0.6f * Dsp::Sine(sub.Advance(f))) * env;
  }
};

struct Pad {
  std::vector<float> notes;
  float length;
  std::vector<Dsp::Phase> phases;
  Biquad lp{B::LowPass, 1400, 0.7f, Dsp::kRate};
  // `phases` is sized from `notes`, since `frequencies` has been moved from; `notes` must
  // therefore stay declared first.
  Pad(std::vector<float> frequencies, float seconds) : notes(std::move(frequencies)), length(seconds), phases(notes.size() * 3) {}
  float operator()(float t) {
    float env = std::min(1.0f, t / 0.25f) * std::clamp((length - t) / 0.4f, 0.0f, 1.0f);
    float s = 0.0f;
    for (std::size_t i = 0; i < notes.size(); ++i) {
      for (int d = 0; d < 3; ++d) {
        // Three saws per note at 0.996, 1 and 1.004 of its pitch, which drift against one another
        // and thicken the tone.
        float f = notes[i] * (1.0f + 0.004f * static_cast<float>(d - 1));
        s += Dsp::Saw(phases[i * 3 + static_cast<std::size_t>(d)].Advance(f), f / kRate);
      }
    }
    // Dividing by the saw count keeps a larger chord from being louder, and needs at least one
    // note.
    return lp.Process(s / static_cast<float>(notes.size() * 3)) * env;
  }
};

struct Pluck {
  float f, tau;
  Dsp::Phase ph;
  Biquad lp{B::LowPass, 3200, 0.8f, Dsp::kRate};
  Pluck(float frequency, float decay) : f(frequency), tau(decay) {}
  float operator()(float t) {
    lp.Set(900.0f + 3000.0f * Dsp::Decay(t, 0.05f), 0.9f);
    return lp.Process(Dsp::Square(ph.Advance(f), f / kRate)) * Dsp::Hit(t, 0, 0.002f, tau);
  }
};

struct Marimba {
  float f;
  Dsp::Phase a, b;
  explicit Marimba(float frequency) : f(frequency) {}
  float operator()(float t) {
    // The partial two octaves up dies with a tau of 0.05 s against 0.35 s, leaving an almost pure
    // tone after the strike.
    return Dsp::Sine(a.Advance(f)) * Dsp::Hit(t, 0, 0.002f, 0.35f) + 0.3f * Dsp::Sine(b.Advance(f * 4.0f)) * Dsp::Decay(t, 0.05f);
  }
};

struct Stab {
  std::vector<float> notes;
  std::vector<Dsp::Phase> phases;
  Biquad lp{B::LowPass, 2500, 1.2f, Dsp::kRate};
  explicit Stab(std::vector<float> frequencies) : notes(std::move(frequencies)), phases(notes.size() * 2) {}
  float operator()(float t) {
    float s = 0.0f;
    for (std::size_t i = 0; i < notes.size(); ++i) {
      s += Dsp::Saw(phases[2 * i].Advance(notes[i]), notes[i] / kRate);
      // About 12 cents sharp of its twin, so the pair beats slowly.
      s += Dsp::Saw(phases[2 * i + 1].Advance(notes[i] * 1.007f), notes[i] / kRate);
    }
    lp.Set(600.0f + 2600.0f * Dsp::Decay(t, 0.06f), 1.2f);
    return lp.Process(s / static_cast<float>(notes.size() * 2)) * Dsp::Hit(t, 0, 0.003f, 0.12f);
  }
};

std::vector<float> Frequencies(std::initializer_list<int> notes) {
  std::vector<float> out;
  for (int n : notes) out.push_back(Dsp::Note(n));
  return out;
}

// Relaxed and bright: 96 beats a minute, C - Am - F - G, a plucked arpeggio and a marimba tune.
std::vector<float> Menu() {
  Loop loop(96.0f, 32);
  const float beat = loop.beatSeconds();
  struct Chord {
    int root;
    std::initializer_list<int> tones;
  };
  const Chord chords[4] = {{36, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {59, 62, 67}}};
  for (int c = 0; c < 4; ++c) {
    double bar = c * 8.0;  // two bars per chord
    loop.Add(bar, 8 * beat, 0.22f, 0.0f, Pad(Frequencies(chords[c].tones), 8 * beat));
    for (int k = 0; k < 8; ++k) {
      double at = bar + k;
      // Up an octave on the third beat of each bar.
      float f = Dsp::Note(chords[c].root + (k % 4 == 2 ? 12 : 0));
      loop.Add(at, 0.9f * beat, 0.42f, 0.0f, Bass(f, 0.85f * beat));
      if (k % 2 == 0) loop.Add(at, 0.5f, 0.6f, 0.0f, Kick());
      if (k % 2 == 1) loop.Add(at, 0.3f, 0.22f, 0.1f, Clap());
      for (int h = 0; h < 2; ++h) loop.Add(at + 0.5 * h, 0.1f, h ? 0.06f : 0.04f, 0.4f, Hat(0.03f));
    }
    // The arpeggio climbs the chord in eighths over two octaves.
    std::vector<int> tones(chords[c].tones);
    for (int k = 0; k < 16; ++k) {
      // For C this runs 60, 64, 67, 72, 76, 79 and starts again every six notes, so the 16 steps
      // end on 72.
      int tone = tones[static_cast<std::size_t>(k % 3)] + 12 * ((k / 3) % 2);
      loop.Add(bar + 0.5 * k, 0.5f, 0.12f, k % 2 ? 0.35f : -0.35f, Pluck(Dsp::Note(tone), 0.12f));
    }
  }
  // The tune: eight bars, two phrases.
  const int tune[] = {76, 79, 81, 79, 76, 72, 74, 76, 72, 76, 77, 76, 74, 72, 71, 74,
                      76, 79, 81, 84, 83, 81, 79, 76, 77, 76, 74, 72, 74, 71, 72, 72};
  for (int k = 0; k < 32; ++k) {
    if (k % 8 == 7) continue;  // a breath at the end of each bar pair
    // At 0.9 s a note outlasts its 0.625 s beat and rings into the next.
    loop.Add(k, 0.9f, 0.2f, -0.15f, Marimba(Dsp::Note(tune[k])));
  }
  return loop.Finish(0.8f);
}

// Driving: 124 beats a minute, Am - F - C - G a bar each, four on the floor, offbeat hats,
// an octave bass and saw stabs.
std::vector<float> GamePlay() {
  Loop loop(124.0f, 32);
  const float beat = loop.beatSeconds();
  const int roots[4] = {45, 41, 36, 43};
  const std::initializer_list<int> stabs[4] = {{69, 72, 76}, {69, 72, 77}, {67, 72, 76}, {67, 71, 74}};
  for (int bar = 0; bar < 8; ++bar) {
    int c = bar % 4;
    for (int k = 0; k < 4; ++k) {
      double at = bar * 4.0 + k;
      loop.Add(at, 0.5f, 0.75f, 0.0f, Kick());
      if (k % 2 == 1) {
        loop.Add(at, 0.3f, 0.3f, 0.0f, Snare());
        loop.Add(at, 0.3f, 0.22f, 0.0f, Clap());
      }
      loop.Add(at + 0.5, 0.2f, 0.09f, 0.3f, Hat(0.09f));
      for (int s = 0; s < 4; ++s) {
        // Step 2 is the offbeat, where the longer hat above already sounds.
        if (s != 2) loop.Add(at + 0.25 * s, 0.06f, 0.04f, -0.3f, Hat(0.018f));
      }
      for (int e = 0; e < 2; ++e) {
        float f = Dsp::Note(roots[c] + (e == 1 ? 12 : 0));
        loop.Add(at + 0.5 * e, 0.5f * beat, 0.45f, 0.0f, Bass(f, 0.45f * beat));
      }
      // Stabs follow beats 2 and 4 in each bar, and beat 3 as well in every second bar.
      if (k == 1 || k == 3 || (k == 2 && bar % 2 == 1)) {
        loop.Add(at + 0.5, 0.3f, 0.16f, k == 1 ? -0.25f : 0.25f, Stab(Frequencies(stabs[c])));
      }
    }
  }
  // A riff over the second half, so the loop builds and falls back.
  const int riff[] = {81, 0, 79, 81, 0, 84, 83, 79, 77, 0, 76, 77, 0, 81, 79, 76,
                      76, 0, 74, 76, 0, 79, 77, 76, 74, 0, 71, 74, 0, 79, 77, 74};
  for (int k = 0; k < 32; ++k) {
    // 0 marks a rest, not MIDI note 0.
    if (riff[k] == 0) continue;
    loop.Add(16.0 + 0.5 * k, 0.35f, 0.11f, 0.15f, Pluck(Dsp::Note(riff[k]), 0.09f));
  }
  return loop.Finish(0.8f);
}
}  // namespace

const std::vector<std::string>& MusicLoops::Names() {
  static const std::vector<std::string> names = {"GamePlay", "Menu"};
  return names;
}

// A new track must be added to Names, here and to Make alike: KitAudio registers from Names but
// synthesises just what Has accepts.
bool MusicLoops::Has(std::string_view name) { return name == "Menu" || name == "GamePlay"; }

std::vector<float> MusicLoops::Make(std::string_view name) {
  if (name == "Menu") return Menu();
  if (name == "GamePlay") return GamePlay();
  return {};
}

}  // namespace content::kit
