/*
 * Builds each short sound from a recipe: small generators such as Blip, Band and Bell return mono
 * buffers, and Mix layers them at chosen times and gains. Table maps names to recipes, and Names,
 * Has and Make all read from it, so an entry there is enough to add a sound. Make runs the recipe
 * anew on each call and finishes it to a common peak, so gains inside a recipe matter only against
 * one another. Noise seeds are fixed numbers, which keeps a sound from varying between calls.
 */
#include "content/kit/audio/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "content/kit/audio/Biquad.h"
#include "content/kit/audio/Dsp.h"

namespace content::kit {

namespace {
using Buffer = std::vector<float>;
using B = Biquad::Kind;
constexpr float kRate = static_cast<float>(Dsp::kRate);

float T(int i) { return static_cast<float>(i) / kRate; }

// Fills `seconds` of sound from `f(t)`.
template <class F>
Buffer Render(float seconds, F&& f) {
  // `f` runs once per sample in time order, as the generators keep phases and filter state between
  // calls.
  Buffer out(static_cast<std::size_t>(Dsp::Frames(seconds)));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = f(T(static_cast<int>(i)));
  return out;
}

void Mix(Buffer& into, const Buffer& add, float at = 0.0f, float gain = 1.0f) {
  std::size_t start = static_cast<std::size_t>(Dsp::Frames(at));
  // Grows with silence when the added part runs past the end, so recipes may start from an empty
  // buffer and need no total length worked out.
  if (into.size() < start + add.size()) into.resize(start + add.size(), 0.0f);
  for (std::size_t i = 0; i < add.size(); ++i) into[start + i] += add[i] * gain;
}

// A sine whose pitch glides, with a struck envelope: the body of clicks, pops and thumps.
Buffer Blip(float seconds, float from, float to, float glide, float attack, float tau) {
  // The pitch stays at `to` once `glide` seconds have passed. The length must suit `tau`: in
  // ButtonDown 0.06 s covers nearly five times its tau of 0.012, so under 1% is left where the
  // buffer ends.
  Dsp::Phase ph;
  return Render(seconds, [&](float t) {
    return Dsp::Sine(ph.Advance(Dsp::Glide(t, from, to, glide))) * Dsp::Hit(t, 0, attack, tau);
  });
}

// Noise through a band-pass filter, shaped by `env(t)`; the centre may move with `centre(t)`.
template <class Env, class Centre>
Buffer Band(float seconds, Env&& env, Centre&& centre, float q, std::uint32_t seed) {
  Dsp::Noise n(seed);
  Biquad f(B::BandPass, centre(0.0f), q, Dsp::kRate);
  int k = 0;
  return Render(seconds, [&](float t) {
    // New coefficients every 16 samples, about 0.36 ms, follow the sweep closely and spare a sine
    // and cosine on the rest.
    if (k++ % 16 == 0) f.Set(centre(t), q);
    return f.Process(n.Next()) * env(t);
  });
}

// A bell-like tone: a few inharmonic partials that fade at their own rates.
Buffer Bell(float seconds, float frequency, float tau, float at = 0.0f) {
  Dsp::Phase p1, p2, p3;
  return Render(seconds, [&](float t) {
    float e = Dsp::Hit(t, at, 0.002f, tau);
    // Until the strike the phases stand still, so all three partials start together from zero
    // however late `at` is.
    if (e <= 0.0f) return 0.0f;
    // The extra decays multiply `e`: with a tau of 0.3 s the second partial dies with about 0.086
    // s and the third with 0.05 s, leaving the base tone.
    return e * (Dsp::Sine(p1.Advance(frequency)) + 0.45f * Dsp::Sine(p2.Advance(frequency * 2.76f)) * Dsp::Decay(t - at, tau * 0.4f) +
                0.25f * Dsp::Sine(p3.Advance(frequency * 5.4f)) * Dsp::Decay(t - at, tau * 0.2f));
  });
}

// A soft square lead note (chip-like jingles, coins).
Buffer Chip(float seconds, float frequency, float tau) {
  Dsp::Phase ph;
  Biquad lp(B::LowPass, 5000, 0.7f, Dsp::kRate);
  float inc = frequency / kRate;
  return Render(seconds, [&](float t) { return lp.Process(Dsp::Square(ph.Advance(frequency), inc)) * Dsp::Hit(t, 0, 0.003f, tau); });
}

// A brassy note: detuned saws through a filter that opens with the note, with vibrato.
Buffer Brass(float seconds, float frequency, float vibratoDepth, float release = 0.08f, float bend = 1.0f) {
  Dsp::Phase a, b, vib;
  Biquad lp(B::LowPass, 800, 0.9f, Dsp::kRate);
  int k = 0;
  return Render(seconds, [&](float t) {
    float env = std::min(1.0f, t / 0.03f) * std::clamp((seconds - t) / release, 0.0f, 1.0f);
    // Vibrato grows to full depth over the first 0.25 s, so short notes stay nearly straight.
    float v = 1.0f + vibratoDepth * Dsp::Sine(vib.Advance(5.5f)) * std::min(1.0f, t / 0.25f);
    // Starts at `bend` times the pitch and settles within 0.08 s; the default of 1 bends nothing.
    float f = frequency * v * Dsp::Glide(t, bend, 1.0f, 0.08f);
    // The cutoff climbs from 600 Hz up to 3000 and closes again with the envelope.
    if (k++ % 16 == 0) lp.Set(600.0f + 2400.0f * env * std::min(1.0f, t / 0.06f), 1.2f);
    float s = Dsp::Saw(a.Advance(f), f / kRate) + Dsp::Saw(b.Advance(f * 1.006f), f / kRate);
    return lp.Process(0.5f * s) * env;
  });
}

// One voice of a crowd: a buzzy tone through two vowel formants, its pitch following `pitch(t)`.
template <class Pitch>
Buffer Voice(float seconds, Pitch&& pitch, float f1, float f2, float start, float length, std::uint32_t seed) {
  Dsp::Phase ph, vib;
  Dsp::Noise n(seed);
  Biquad a(B::BandPass, f1, 5, Dsp::kRate), b(B::BandPass, f2, 6, Dsp::kRate);
  // Drawn from the seed, so voices with different seeds waver at different speeds.
  float rate = n.Range(4.5f, 6.5f);
  return Render(seconds, [&](float t) {
    float u = t - start;
    if (u < 0.0f || u > length) return 0.0f;
    // The test above keeps u within 0..length, so neither ratio goes negative; the voice swells
    // over 0.12 s and fades over 0.35 s.
    float env = std::min(1.0f, u / 0.12f) * std::min(1.0f, (length - u) / 0.35f);
    float f = pitch(u) * (1.0f + 0.015f * Dsp::Sine(vib.Advance(rate)));
    float src = Dsp::Saw(ph.Advance(f), f / kRate) + 0.3f * n.Next();
    return (a.Process(src) + 0.6f * b.Process(src)) * env;
  });
}

// Clapping: many short noise bursts at random times within the envelope.
Buffer Applause(float seconds, float density, float rise, float fall, std::uint32_t seed) {
  Dsp::Noise n(seed);
  Buffer out(static_cast<std::size_t>(Dsp::Frames(seconds)), 0.0f);
  int claps = static_cast<int>(density * seconds);
  for (int c = 0; c < claps; ++c) {
    // Stopping 0.05 s short leaves room for the whole 0.03 s burst.
    float at = n.Range(0.0f, seconds - 0.05f);
    float env = std::min(1.0f, at / rise) * std::min(1.0f, (seconds - at) / fall);
    // One noise source gives both the random choices and the burst itself, so adding a draw
    // changes all later claps.
    float gain = env * n.Range(0.3f, 1.0f);
    // A new filter per clap gives each its own colour and no ringing from the last one.
    Biquad bp(B::BandPass, n.Range(900, 2500), 1.2f, Dsp::kRate);
    std::size_t start = static_cast<std::size_t>(Dsp::Frames(at));
    for (int i = 0; i < Dsp::Frames(0.03f) && start + i < out.size(); ++i) {
      out[start + i] += bp.Process(n.Next()) * gain * Dsp::Decay(T(i), 0.006f);
    }
  }
  return out;
}

Buffer ButtonDown() { return Blip(0.06f, 700, 420, 0.03f, 0.001f, 0.012f); }
Buffer ButtonUp() { return Blip(0.06f, 900, 640, 0.03f, 0.001f, 0.010f); }

Buffer ButtonTap() {
  Buffer b = Blip(0.09f, 1500, 520, 0.04f, 0.0008f, 0.022f);
  Mix(b, Blip(0.05f, 3000, 1000, 0.02f, 0.0005f, 0.006f), 0.0f, 0.3f);
  return b;
}

Buffer ButtonInactive() {
  Dsp::Phase ph;
  Biquad lp(B::LowPass, 900, 0.7f, Dsp::kRate);
  return Render(0.22f, [&](float t) {
    // One phase runs through both tones, so the drop at 0.09 s does not break the wave.
    float f = t < 0.09f ? 220.0f : 165.0f;
    float e = Dsp::Hit(t, 0, 0.003f, 0.03f) + Dsp::Hit(t, 0.09f, 0.003f, 0.04f);
    return lp.Process(Dsp::Square(ph.Advance(f), f / kRate)) * e;
  });
}

Buffer TwoNotes(int first, int second) {
  Buffer b = Chip(0.09f, Dsp::Note(first), 0.03f);
  // Starts 0.02 s before the first note ends, stretching the buffer to 0.27 s.
  Mix(b, Chip(0.2f, Dsp::Note(second), 0.05f), 0.07f);
  return b;
}

Buffer ButtonTick() { return Blip(0.025f, 2600, 1800, 0.01f, 0.0003f, 0.003f); }

Buffer Sweep(float seconds, float from, float to, float tau) {
  Dsp::Phase ph;
  Buffer b = Render(seconds, [&](float t) {
    float f = Dsp::Glide(t, from, to, seconds * 0.8f);
    return Dsp::Sine(ph.Advance(f)) * std::min(1.0f, t / 0.02f) * Dsp::Decay(t, tau) * std::min(1.0f, (seconds - t) / 0.02f);
  });
  // The noise glides from an octave above `from` to an octave above `to` and is loudest halfway.
  Mix(b, Band(seconds, [&](float t) { return std::sin(3.14159f * t / seconds) * 0.6f; },
              [&](float t) { return Dsp::Glide(t, from * 2, to * 2, seconds); }, 2.0f, 7), 0.0f, 0.6f);
  return b;
}

Buffer Confetti() {
  Buffer b = Band(0.08f, [](float t) { return Dsp::Hit(t, 0, 0.0005f, 0.012f); }, [](float) { return 1800.0f; }, 0.8f, 3);
  Dsp::Noise n(11);
  for (int i = 0; i < 26; ++i) {
    // The product of two draws crowds the blips towards the start; they begin between 0.03 and
    // 0.73 s.
    float at = 0.03f + n.Range(0.0f, 0.7f) * n.Range(0.2f, 1.0f);
    Mix(b, Blip(0.12f, n.Range(2500, 6500), n.Range(2500, 6500), 0.05f, 0.001f, 0.03f), at, n.Range(0.15f, 0.4f));
  }
  return b;
}

Buffer Whoosh(float seconds, float low, float high, std::uint32_t seed) {
  // Volume and centre both peak halfway: Swoosh climbs from 500 Hz to 2600 at 0.16 s and falls
  // back, fading to nothing at both ends.
  return Band(
      seconds, [&](float t) { float x = t / seconds; return std::pow(std::sin(3.14159f * x), 2.0f); },
      [&](float t) { float x = t / seconds; return low + (high - low) * std::sin(3.14159f * x); }, 1.6f, seed);
}

Buffer ZorvikSpawn() { return Blip(0.08f, 700, 1500, 0.04f, 0.002f, 0.025f); }

Buffer Coin(int first, int second) {
  Buffer b = Chip(0.07f, Dsp::Note(first), 0.05f);
  Mix(b, Chip(0.4f, Dsp::Note(second), 0.12f), 0.065f);
  // This bell waits 0.065 s inside its own buffer, so it is mixed at 0 and still lands on the
  // second note, an octave above it.
  Mix(b, Bell(0.4f, Dsp::Note(second + 12), 0.08f, 0.065f), 0.0f, 0.15f);
  return b;
}

Buffer Unlock() {
  Buffer b = Band(0.05f, [](float t) { return Dsp::Hit(t, 0, 0.0005f, 0.005f); }, [](float) { return 3500.0f; }, 2.0f, 5);
  Mix(b, Band(0.05f, [](float t) { return Dsp::Hit(t, 0, 0.0005f, 0.006f); }, [](float) { return 2200.0f; }, 2.0f, 6), 0.06f);
  int notes[] = {72, 76, 79, 84};
  // The bells start at 0.12, 0.19, 0.26 and 0.33 s, after both clicks, and overlap as they ring.
  for (int i = 0; i < 4; ++i) Mix(b, Bell(0.7f, Dsp::Note(notes[i]), 0.25f), 0.12f + 0.07f * i, 0.35f);
  return b;
}

Buffer Click() {
  Buffer b = Band(0.04f, [](float t) { return Dsp::Hit(t, 0, 0.0005f, 0.004f); }, [](float) { return 2200.0f; }, 3.0f, 9);
  Mix(b, Blip(0.03f, 1800, 1200, 0.01f, 0.0003f, 0.005f), 0.0f, 0.5f);
  return b;
}

Buffer Whistle() {
  // A pea whistle: a bright tone warbling fast as the pea rattles, with breath.
  Dsp::Phase tone, rattle;
  Dsp::Noise n(21);
  Biquad breath(B::BandPass, 3000, 3, Dsp::kRate);
  const float length = 0.9f;
  return Render(length, [&](float t) {
    float env = std::min(1.0f, t / 0.025f) * std::clamp((length - t) / 0.06f, 0.0f, 1.0f);
    float r = Dsp::Sine(rattle.Advance(34.0f));
    float f = 2900.0f + 180.0f * r;
    // The same r moves pitch and loudness: 3080 Hz at full level, 2720 Hz at half.
    float am = 0.75f + 0.25f * r;
    return (Dsp::Sine(tone.Advance(f)) * am + 0.35f * breath.Process(n.Next())) * env;
  });
}

Buffer CrowdCheer() {
  const float length = 3.2f;
  Buffer b(static_cast<std::size_t>(Dsp::Frames(length)), 0.0f);
  Dsp::Noise n(31);
  for (int v = 0; v < 36; ++v) {
    float base = n.Range(160, 420), rise = n.Range(1.15f, 1.5f);
    // The latest start plus the longest length is 3.15 s, inside the 3.2 s buffer, so no voice is
    // cut off.
    float start = n.Range(0.0f, 0.35f), len = n.Range(1.6f, 2.8f);
    float f1 = n.Range(650, 850), f2 = n.Range(1100, 1500);  // an open "ah"/"eh"
    Mix(b, Voice(length, [=](float u) { return base * Dsp::Glide(u, 1.0f, rise, 0.35f); }, f1, f2, start, len,
                 static_cast<std::uint32_t>(100 + v)),
        0.0f, 0.2f);
  }
  Mix(b, Applause(length, 900.0f, 0.3f, 1.0f, 41), 0.0f, 0.45f);
  Mix(b, Band(length, [&](float t) { return std::min(1.0f, t / 0.3f) * std::min(1.0f, (length - t) / 1.0f); },
              [](float) { return 1200.0f; }, 0.5f, 43),
      0.0f, 0.15f);
  return b;
}

Buffer CrowdGroan() {
  const float length = 2.4f;
  Buffer b(static_cast<std::size_t>(Dsp::Frames(length)), 0.0f);
  Dsp::Noise n(51);
  for (int v = 0; v < 32; ++v) {
    float base = n.Range(180, 330), fall = n.Range(0.55f, 0.7f);
    float start = n.Range(0.0f, 0.25f), len = n.Range(1.4f, 2.0f);
    float f1 = n.Range(480, 620), f2 = n.Range(800, 950);  // a dark "aw"
    Mix(b, Voice(length, [=](float u) { return base * Dsp::Glide(u, 1.0f, fall, 1.3f); }, f1, f2, start, len,
                 static_cast<std::uint32_t>(200 + v)),
        0.0f, 0.13f);
  }
  Biquad lp(B::LowPass, 1800, 0.7f, Dsp::kRate);
  // One filter over the whole sum dulls all the voices alike.
  for (float& s : b) s = lp.Process(s);
  return b;
}

Buffer Kick() {
  Buffer b = Blip(0.25f, 160, 55, 0.06f, 0.001f, 0.07f);
  // The noise tick marks the contact, over a thump that drops from 160 to 55 Hz.
  Mix(b, Band(0.04f, [](float t) { return Dsp::Hit(t, 0, 0.0005f, 0.006f); }, [](float) { return 1600.0f; }, 1.2f, 61), 0.0f,
      0.9f);
  return b;
}

Buffer Catch() {
  Buffer b = Band(0.1f, [](float t) { return Dsp::Hit(t, 0, 0.001f, 0.015f); }, [](float) { return 700.0f; }, 0.9f, 71);
  Mix(b, Blip(0.12f, 240, 140, 0.03f, 0.001f, 0.03f), 0.0f, 0.7f);
  // A second, softer slap follows 45 ms after the first.
  Mix(b, Band(0.1f, [](float t) { return Dsp::Hit(t, 0, 0.001f, 0.01f); }, [](float) { return 1400.0f; }, 1.5f, 72), 0.045f,
      0.35f);
  return b;
}

Buffer Tackle() {
  Buffer b = Blip(0.45f, 110, 40, 0.1f, 0.002f, 0.12f);
  Mix(b, Band(0.35f, [](float t) { return Dsp::Hit(t, 0, 0.002f, 0.06f); }, [](float t) { return Dsp::Glide(t, 1400, 400, 0.2f); },
              0.8f, 81),
      0.0f, 1.2f);
  Mix(b, Band(0.06f, [](float t) { return Dsp::Hit(t, 0, 0.0005f, 0.008f); }, [](float) { return 2600.0f; }, 2.0f, 82), 0.01f, 0.5f);
  return b;
}

Buffer Win() {
  Buffer b;
  int run[] = {60, 64, 67, 72};
  // Notes begin every 0.11 s but last 0.16, so they run into one another and the last fades under
  // the chord at 0.48 s.
  for (int i = 0; i < 4; ++i) Mix(b, Brass(0.16f, Dsp::Note(run[i]), 0.0f), 0.11f * i, 0.8f);
  for (int n : {60, 64, 67, 72}) Mix(b, Brass(1.2f, Dsp::Note(n), 0.008f, 0.5f), 0.48f, 0.45f);
  // Bells on 84, 88 and 91, starting an octave above the top brass note and 0.05 s apart.
  for (int i = 0; i < 3; ++i) Mix(b, Bell(0.9f, Dsp::Note(84 + (i == 1 ? 4 : i == 2 ? 7 : 0)), 0.3f), 0.48f + 0.05f * i, 0.2f);
  return b;
}

Buffer Fail() {
  // Three short falling notes and a long sagging one, as a sad trombone would.
  Buffer b;
  int notes[] = {67, 66, 65};
  for (int i = 0; i < 3; ++i) Mix(b, Brass(0.42f, Dsp::Note(notes[i]), 0.01f, 0.1f, 1.02f), 0.45f * i);
  // 1.35 is three steps of 0.45, so the long note falls in time with the others; its bend and
  // vibrato are larger than theirs.
  Mix(b, Brass(1.3f, Dsp::Note(64), 0.035f, 0.4f, 1.03f), 1.35f);
  return b;
}

Buffer CorkPop() {
  Buffer b = Blip(0.08f, 700, 260, 0.03f, 0.0005f, 0.02f);
  Mix(b, Band(0.05f, [](float t) { return Dsp::Hit(t, 0, 0.0005f, 0.005f); }, [](float) { return 1200.0f; }, 1.0f, 91), 0.0f, 1.2f);
  Mix(b, Band(1.0f, [](float t) { return Dsp::Hit(t, 0.05f, 0.05f, 0.3f); }, [](float) { return 6000.0f; }, 0.7f, 92), 0.0f,
      0.25f);
  return b;
}

Buffer CameraShutter() {
  Buffer b = Band(0.03f, [](float t) { return Dsp::Hit(t, 0, 0.0005f, 0.004f); }, [](float) { return 4000.0f; }, 1.5f, 101);
  Mix(b, Band(0.05f, [](float t) { return Dsp::Hit(t, 0, 0.0005f, 0.006f); }, [](float) { return 2500.0f; }, 1.5f, 102), 0.07f, 0.8f);
  return b;
}

Buffer Heartbeat() {
  Buffer b = Blip(0.2f, 70, 50, 0.05f, 0.004f, 0.05f);
  Mix(b, Blip(0.2f, 62, 45, 0.05f, 0.004f, 0.06f), 0.17f, 0.8f);
  // Adding zeros changes no sample; it makes the buffer 0.85 s long, about 71 beats a minute when
  // looped.
  Mix(b, Buffer(static_cast<std::size_t>(Dsp::Frames(0.45f)), 0.0f), 0.4f);  // the pause before the next beat
  return b;
}

Buffer Cash() {
  Buffer b = Band(0.12f, [](float t) { return Dsp::Hit(t, 0, 0.02f, 0.05f); }, [](float) { return 900.0f; }, 1.0f, 111);
  Mix(b, Bell(0.9f, 2100, 0.25f), 0.1f, 0.5f);
  // 3150 Hz is one and a half times 2100, a fifth above.
  Mix(b, Bell(0.9f, 3150, 0.2f), 0.1f, 0.35f);
  return b;
}

Buffer Crack() {
  Buffer b;
  Dsp::Noise n(121);
  for (int i = 0; i < 4; ++i) {
    // The 12 ms spacing exceeds the largest shift of 8 ms, so the bursts keep their order.
    Mix(b, Band(0.02f, [](float t) { return Dsp::Hit(t, 0, 0.0005f, 0.0025f); }, [&](float) { return 2500.0f; }, 0.7f, 122 + i),
        0.012f * i + n.Range(0.0f, 0.008f), n.Range(0.6f, 1.0f));
  }
  return b;
}

Buffer Pop() { return Blip(0.06f, 380, 1300, 0.03f, 0.001f, 0.015f); }

Buffer Thud() {
  Buffer b = Blip(0.35f, 90, 45, 0.08f, 0.002f, 0.08f);
  Biquad lp(B::LowPass, 500, 0.7f, Dsp::kRate);
  Dsp::Noise n(131);
  // Noise kept mostly below 500 Hz gives the falling sine some body.
  Mix(b, Render(0.25f, [&](float t) { return lp.Process(n.Next()) * Dsp::Hit(t, 0, 0.002f, 0.05f); }), 0.0f, 1.5f);
  return b;
}

// `std::less<>` lets find and count take a string_view without building a string. Keys are
// case-sensitive and come out sorted, capitals first, which is the order Names returns.
const std::map<std::string, std::function<Buffer()>, std::less<>>& Table() {
  static const std::map<std::string, std::function<Buffer()>, std::less<>> table = {
      {"ButtonDown", ButtonDown},
      {"ButtonUp", ButtonUp},
      {"ButtonTap", ButtonTap},
      {"ButtonInactive", ButtonInactive},
      {"ButtonEnabled", [] { return TwoNotes(84, 91); }},
      {"ButtonDisabled", [] { return TwoNotes(79, 72); }},
      {"ButtonTick", ButtonTick},
      {"PopupAppear", [] { return Sweep(0.18f, 320, 960, 0.12f); }},
      {"PopupDisappear", [] { return Sweep(0.16f, 900, 300, 0.1f); }},
      {"Confetti", Confetti},
      {"Swoosh", [] { return Whoosh(0.32f, 500, 2600, 141); }},
      {"ZorvikSpawn", ZorvikSpawn},
      {"ZorvikReach", [] { return Coin(83, 88); }},
      {"Unlock", Unlock},
      {"click", Click},
      {"whoosh", [] { return Whoosh(0.55f, 250, 1500, 151); }},
      {"coin", [] { return Coin(81, 88); }},
      {"whistle", Whistle},
      {"crowd_cheer", CrowdCheer},
      {"crowd_groan", CrowdGroan},
      {"kick", Kick},
      {"catch", Catch},
      {"tackle", Tackle},
      {"win", Win},
      {"fail", Fail},
      {"cork_pop", CorkPop},
      {"camera_shutter", CameraShutter},
      {"heartbeat", Heartbeat},
      {"cash", Cash},
      {"crack", Crack},
      {"pop", Pop},
      {"thud", Thud},
  };
  return table;
}
}  // namespace

const std::vector<std::string>& SoundEffects::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const auto& [name, make] : Table()) v.push_back(name);
    return v;
  }();
  return names;
}

bool SoundEffects::Has(std::string_view name) { return Table().count(name) > 0; }

std::vector<float> SoundEffects::Make(std::string_view name) {
  auto it = Table().find(name);
  if (it == Table().end()) return {};
  Buffer b = it->second();
  // Recipes with gains above 1 or many summed voices may exceed full scale until this step brings
  // them down.
  Dsp::Finish(b, 0.89f);
  return b;
}

}  // namespace content::kit
