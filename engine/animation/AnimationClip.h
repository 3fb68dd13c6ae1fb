#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/HumanBone.h"
#include "engine/animation/HumanPose.h"
#include "engine/core/Asset.h"
#include "engine/math/Vector3.h"

namespace engine {

// Key-frame motion of a humanoid: per bone, turns away from the rest pose keyed as Euler
// angles (degrees) at times in seconds, and the hips' shift from rest. Between keys the
// values follow a Catmull-Rom curve, so a cycle of keys moves smoothly through each of them.
// A looping clip wraps (its last key runs on into its first at `length`); a clip that does
// not loop holds its first and last keys outside them. Events are at normalised times, as an
// animator state takes them.
class AnimationClip : public Asset {
 public:
  struct Key {
    float time = 0.0f;
    Vector3 value;
  };

  explicit AnimationClip(std::string name = "", float length = 1.0f, bool loop = false);

  float length() const { return length_; }
  bool loop() const { return loop_; }

  // Keys of one track must come in rising time order; a key at the time of the last one
  // replaces it.
  AnimationClip& Key(HumanBone bone, float time, Vector3 eulerDegrees);
  AnimationClip& HipsKey(float time, Vector3 offset);
  AnimationClip& Event(float normalizedTime, std::string functionName);
  AnimationClip& Event(AnimationEvent event);

  bool HasTrack(HumanBone bone) const { return !tracks_[static_cast<int>(bone)].empty(); }
  const std::vector<struct Key>& track(HumanBone bone) const { return tracks_[static_cast<int>(bone)]; }
  const std::vector<struct Key>& hipsTrack() const { return hips_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

  // The pose at `seconds` (wrapped for a loop, clamped otherwise).
  void Sample(float seconds, HumanPose& pose) const;
  HumanPose Sample(float seconds) const {
    HumanPose p;
    Sample(seconds, p);
    return p;
  }
  // The Euler value of one track at `seconds`.
  Vector3 Evaluate(HumanBone bone, float seconds) const;

 private:
  static void Insert(std::vector<struct Key>& track, float time, Vector3 value);
  Vector3 EvaluateTrack(const std::vector<struct Key>& track, float seconds) const;

  float length_;
  bool loop_;
  std::array<std::vector<struct Key>, static_cast<int>(HumanBone::Count)> tracks_;
  std::vector<struct Key> hips_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
