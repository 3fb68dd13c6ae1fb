/*
 * Stores keyed tracks and events, and turns a time into bone rotations and a hips offset. The
 * builder calls return the clip so that they chain, and both kinds of key pass through Insert,
 * which keeps the rising order that the binary search in EvaluateTrack needs. Sampling changes
 * nothing in the clip.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/math/CatmullRom.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {

// The length stays above zero because looping evaluation takes fmod by it.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : Asset(std::move(name)), length_(length > 1e-4f ? length : 1e-4f), loop_(loop) {}

void AnimationClip::Insert(std::vector<struct Key>& track, float time, Vector3 value) {
  // A key earlier than the last one is dropped, since it would break the sorted order.
  if (!track.empty() && time <= track.back().time) {
    if (time == track.back().time) track.back().value = value;
    return;
  }
  track.push_back({time, value});
}

AnimationClip& AnimationClip::Key(HumanBone bone, float time, Vector3 eulerDegrees) {
  int i = static_cast<int>(bone);
  if (i >= 0 && i < static_cast<int>(HumanBone::Count)) Insert(tracks_[i], time, eulerDegrees);
  return *this;
}

AnimationClip& AnimationClip::HipsKey(float time, Vector3 offset) {
  Insert(hips_, time, offset);
  return *this;
}

AnimationClip& AnimationClip::Event(float normalizedTime, std::string functionName) {
  AnimationEvent e;
  e.time = normalizedTime;
  e.functionName = std::move(functionName);
  return Event(std::move(e));
}

AnimationClip& AnimationClip::Event(AnimationEvent event) {
  events_.push_back(std::move(event));
  // The stable sort leaves events with equal times in the order they were added.
  std::stable_sort(events_.begin(), events_.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return *this;
}

Vector3 AnimationClip::EvaluateTrack(const std::vector<struct Key>& k, float t) const {
  const int n = static_cast<int>(k.size());
  if (n == 0) return Vector3::zero();
  if (n == 1) return k[0].value;
  if (loop_) {
    t = std::fmod(t, length_);
    // fmod keeps the sign of t, so a negative time is lifted into the loop.
    if (t < 0.0f) t += length_;
  } else {
    t = Mathf::Clamp(t, 0.0f, length_);
  }
  // Segment [a, b] holding t; for a loop the segment after the last key wraps to the first.
  int b = static_cast<int>(std::upper_bound(k.begin(), k.end(), t, [](float v, const struct Key& key) { return v < key.time; }) -
                           k.begin());
  auto at = [&](int i) -> const struct Key& {
    if (loop_) return k[static_cast<std::size_t>(((i % n) + n) % n)];
    return k[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
  };
  // Indices outside 0 to n - 1 get times shifted by whole lengths. With length 2, keys at 0.5 and
  // 1.5 and t = 1.8, b is 2, its time is 0.5 + 2 = 2.5, and u is 0.3.
  auto timeOf = [&](int i) {
    if (!loop_) return k[static_cast<std::size_t>(std::clamp(i, 0, n - 1))].time;
    int wraps = static_cast<int>(std::floor(static_cast<float>(i) / static_cast<float>(n)));
    return at(i).time + static_cast<float>(wraps) * length_;
  };
  int a = b - 1;
  if (!loop_) {
    if (b == 0) return k[0].value;
    if (b >= n) return k[static_cast<std::size_t>(n - 1)].value;
  }
  float ta = timeOf(a), tb = timeOf(b);
  float span = tb - ta;
  float u = span > 1e-6f ? (t - ta) / span : 0.0f;
  return CatmullRom::Point(at(a - 1).value, at(a).value, at(b).value, at(b + 1).value, Mathf::Clamp01(u));
}

Vector3 AnimationClip::Evaluate(HumanBone bone, float seconds) const {
  int i = static_cast<int>(bone);
  if (i < 0 || i >= static_cast<int>(HumanBone::Count)) return Vector3::zero();
  return EvaluateTrack(tracks_[i], seconds);
}

// Bones and hips without keys are left as they are in pose, so the caller's values there survive.
void AnimationClip::Sample(float seconds, HumanPose& pose) const {
  for (int i = 0; i < static_cast<int>(HumanBone::Count); ++i) {
    if (tracks_[i].empty()) continue;
    pose.rotations[i] = Quaternion::Euler(EvaluateTrack(tracks_[i], seconds));
    pose.has[i] = true;
  }
  if (!hips_.empty()) {
    pose.hipsOffset = EvaluateTrack(hips_, seconds);
    pose.hasHipsOffset = true;
  }
}

}  // namespace engine
