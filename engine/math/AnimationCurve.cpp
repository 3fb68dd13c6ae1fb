/*
 * Evaluates a curve over keys held in time order. The constructors sort and AddKey inserts at the
 * sorted place, which the binary searches rely on. Evaluate first brings a time outside the keys
 * into their span by the wrap mode of that side, then EvaluateInside finds the two neighbouring
 * keys and blends them.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

void AnimationCurve::Sort() {
  // Stable, so inner keys sharing a time keep their given order and form a jump: the curve arrives
  // at the first one's value and leaves from the last one's.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Giving both facing tangents the line's own slope makes the cubic straight. Equal times get
  // slope 0 instead of a division by zero.
  float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
  return AnimationCurve{{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Keys made without tangents have slope 0, which gives the flat ends.
  return AnimationCurve{{timeStart, valueStart}, {timeEnd, valueEnd}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve{{timeStart, value}, {timeEnd, value}};
}

int AnimationCurve::AddKey(Keyframe key) {
  auto pos = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                              [](const Keyframe& k, float t) { return k.time < t; });
  // The search stops at the first key not earlier than the new one, so this is the only place an
  // equal time can be. The comparison is exact.
  if (pos != keys_.end() && pos->time == key.time) return -1;
  auto inserted = keys_.insert(pos, key);
  return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

namespace {

// The time inside [start, end] that `time` wraps to under `mode`.
float Wrapped(float time, float start, float end, WrapMode mode) {
  // With keys from 1 to 3, time 4.5 becomes 2.5 under Loop, 1.5 under PingPong and 3 when clamped.
  float span = end - start;
  switch (mode) {
    case WrapMode::Loop:
      return start + Mathf::Repeat(time - start, span);
    case WrapMode::PingPong:
      return start + Mathf::PingPong(time - start, span);
    default:
      return Mathf::Clamp(time, start, end);
  }
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  float start = keys_.front().time;
  float end = keys_.back().time;
  if (time < start) time = Wrapped(time, start, end, preWrap_);
  else if (time > end) time = Wrapped(time, start, end, postWrap_);
  return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
  // These two exits leave only times strictly between the end keys, so the search below finds a
  // key that has another before it.
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  float dt = k1.time - k0.time;
  if (dt <= 0.0f) return k1.value;
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  float s = (time - k0.time) / dt;
  float s2 = s * s;
  float s3 = s2 * s;
  // Tangents are slopes per unit of time, so they are scaled by the segment's length to match s,
  // which runs 0 to 1. Halfway, the four weights are 0.5, 0.125, 0.5 and -0.125.
  float m0 = k0.outTangent * dt;
  float m1 = k1.inTangent * dt;
  return (2.0f * s3 - 3.0f * s2 + 1.0f) * k0.value + (s3 - 2.0f * s2 + s) * m0 + (-2.0f * s3 + 3.0f * s2) * k1.value +
         (s3 - s2) * m1;
}

}  // namespace engine
