#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// One point of a curve: its value at a time, and the slopes going in and coming out.
// An infinite tangent makes the segment on that side hold its left value (a step).
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
  constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

// What a curve does outside its first and last key. Once and Clamp (the same) and ClampForever
// hold the end value; Loop repeats the keyed span; PingPong runs it forth and back.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// A curve through keyframes, cubic Hermite between neighbours; outside the keys each side
// follows its wrap mode (holding the end value by default).
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // An S-curve with flat ends between the two points.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // Inserts a key in time order; returns its index, or -1 when a key already sits at that time.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  void RemoveKey(int index);
  void ClearKeys() { keys_.clear(); }

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int index) const { return keys_[index]; }

  WrapMode preWrapMode() const { return preWrap_; }
  void SetPreWrapMode(WrapMode mode) { preWrap_ = mode; }
  WrapMode postWrapMode() const { return postWrap_; }
  void SetPostWrapMode(WrapMode mode) { postWrap_ = mode; }

  // 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  void Sort();
  float EvaluateInside(float time) const;

  std::vector<Keyframe> keys_;
  WrapMode preWrap_ = WrapMode::Clamp;
  WrapMode postWrap_ = WrapMode::Clamp;
};

}  // namespace engine
