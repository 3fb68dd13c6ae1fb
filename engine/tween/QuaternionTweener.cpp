/*
 * Turns a rotation from a start to an end quaternion by unclamped slerp, so an overshooting ease
 * swings past the end. Startup settles both ends from the getter unless SetFrom has already done
 * so, and Show writes the blended result through the setter.
 */
#include "engine/tween/QuaternionTweener.h"

namespace engine::detail {

bool QuaternionTweener::Startup() {
  if (!fromApplied) {
    startValue = getter();
    // A computed end takes precedence over both the stored end value and the relative flag.
    if (endAtStart) {
      endValue = endAtStart();
    } else if (relative) {
      endValue = startValue * endValue;
    }
  }
  return true;
}

bool QuaternionTweener::Show(double displayed, int loopIndex, GotoMode) {
  double e = EasedAt(displayed);
  Quaternion q;
  // The exact ends bypass slerp, so the tween finishes on precisely the given rotation.
  if (e == 1.0) {
    q = endValue;
  } else if (e == 0.0) {
    q = startValue;
  } else {
    q = Quaternion::SlerpUnclamped(startValue, endValue, static_cast<float>(e));
  }
  // Turns the result by the whole start-to-end rotation once per finished loop: a 90 degree turn
  // at loopIndex 2 adds 180 degrees.
  if (loopType == LoopType::Incremental && loopIndex > 0) {
    float angle;
    Vector3 axis;
    (endValue * Quaternion::Inverse(startValue)).ToAngleAxis(angle, axis);
    q = Quaternion::AngleAxis(angle * loopIndex, axis) * q;
  }
  setter(q);
  return true;
}

// Swaps the roles of the ends: the given value becomes the start and the current rotation the end.
// It shows the start at once, and fromApplied keeps Startup from reading it back.
void QuaternionTweener::SetFrom(bool fromRelative) {
  Quaternion current = getter();
  startValue = fromRelative ? current * endValue : endValue;
  endValue = current;
  endAtStart = nullptr;
  fromApplied = true;
  setter(startValue);
}

void QuaternionTweener::Reset() {
  TweenCore::Reset();
  getter = nullptr;
  setter = nullptr;
  endAtStart = nullptr;
  endValue = startValue = Quaternion::identity();
}

}  // namespace engine::detail
