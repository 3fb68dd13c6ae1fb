/*
 * Reads a colour at a time by looking up colour keys and alpha keys separately, so the two lists
 * may differ in length and times. SetKeys clamps and sorts both lists, and the binary searches in
 * Around depend on that order.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// Clamping comes first, so keys beyond the range tie at 0 or 1 and the stable sort keeps them in
// the order given.
template <class Key>
void Normalise(std::vector<Key>& keys) {
  for (Key& k : keys) k.time = Mathf::Clamp01(k.time);
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The two keys around `t` and how far between them `t` lies.
template <class Key>
void Around(const std::vector<Key>& keys, float t, GradientMode mode, const Key*& a, const Key*& b, float& f) {
  // keys must not be empty; Evaluate checks before calling. Whenever a single key applies, a and b
  // both point to it and f stays 0.
  f = 0.0f;
  if (mode == GradientMode::Fixed) {
    // Each key's value shows from the previous key's time up to its own.
    auto at = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float x) { return k.time < x; });
    // With keys at 0.3 and 0.7, t 0.5 shows the 0.7 key; past 0.7 the last key holds.
    a = b = at == keys.end() ? &keys.back() : &*at;
    return;
  }
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.time; });
  if (next == keys.begin() || next == keys.end()) {
    a = b = next == keys.begin() ? &keys.front() : &keys.back();
    return;
  }
  // With keys at 0.2 and 0.6, t 0.3 gives f 0.25.
  a = &*(next - 1);
  b = &*next;
  float span = b->time - a->time;
  f = span > 0.0f ? (t - a->time) / span : 0.0f;
}

}  // namespace

Gradient::Gradient(std::initializer_list<GradientColorKey> colorKeys, std::initializer_list<GradientAlphaKey> alphaKeys) {
  SetKeys(colorKeys, alphaKeys);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
  Normalise(colorKeys_);
  Normalise(alphaKeys_);
}

Color Gradient::Evaluate(float time) const {
  float t = Mathf::Clamp01(time);
  Color out = Color::white();
  if (!colorKeys_.empty()) {
    const GradientColorKey *a, *b;
    float f;
    Around(colorKeys_, t, mode, a, b, f);
    out = Color::LerpUnclamped(a->color, b->color, f);
  }
  // Drops any alpha carried by the colour keys; only alpha keys decide it, and without them the
  // result is opaque.
  out.a = 1.0f;
  if (!alphaKeys_.empty()) {
    const GradientAlphaKey *a, *b;
    float f;
    Around(alphaKeys_, t, mode, a, b, f);
    out.a = a->alpha + (b->alpha - a->alpha) * f;
  }
  return out;
}

}  // namespace engine
