/*
 * Rotates by scaling a change in Euler angles rather than by blending quaternions, which lets a
 * turn go beyond 180 or 360 degrees. Startup or SetFrom fixes the start, Startup derives the
 * change according to the mode, and RotationAt applies a fraction or multiple of that change to
 * the start.
 */
#include "engine/tween/RotationTweener.h"

#include <cmath>

namespace engine::detail {

namespace {
// Wraps an angle into -180 to 180, as fmod keeps the sign: 340 becomes -20, and -340 becomes 20.
float Shortest(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}
}  // namespace

bool RotationTweener::Startup() {
  if (!fromApplied) {
    startRotation = getter();
    startEuler = startRotation.eulerAngles();
  }
  // Here the end value already is the change. After SetFrom it holds the old rotation's angles
  // instead, so the difference is needed even for a relative tween.
  if (mode == RotateMode::LocalAxisAdd || mode == RotateMode::WorldAxisAdd || (relative && !fromApplied)) {
    changeEuler = endValue;
  } else {
    changeEuler = endValue - startEuler;
    // From 350 to 10 degrees the difference is -340; Fast turns 20 forward, while FastBeyond360
    // goes the full -340.
    if (mode == RotateMode::Fast) {
      changeEuler = {Shortest(changeEuler.x), Shortest(changeEuler.y), Shortest(changeEuler.z)};
    }
  }
  return true;
}

Quaternion RotationTweener::RotationAt(double k) const {
  Vector3 d(static_cast<float>(changeEuler.x * k), static_cast<float>(changeEuler.y * k),
            static_cast<float>(changeEuler.z * k));
  switch (mode) {
    // The side of the multiplication picks the axes: on the right the turn is about the object's
    // own, on the left about the world's.
    case RotateMode::LocalAxisAdd:
      return startRotation * Quaternion::Euler(d);
    case RotateMode::WorldAxisAdd:
      return Quaternion::Euler(d) * startRotation;
    case RotateMode::Fast:
    case RotateMode::FastBeyond360:
      break;
  }
  return Quaternion::Euler(startEuler + d);
}

bool RotationTweener::Show(double displayed, int loopIndex, GotoMode) {
  double e = EasedAt(displayed);
  // Loops simply extend the factor: 0.25 into the loop with index 2 gives 2.25 times the change.
  if (loopType == LoopType::Incremental && loopIndex > 0) e += loopIndex;
  // At zero the stored rotation is used as it is, without a round trip through Euler angles.
  setter(e == 0.0 ? startRotation : RotationAt(e));
  return true;
}

void RotationTweener::SetFrom(bool fromRelative) {
  Vector3 current = getter().eulerAngles();
  startEuler = fromRelative ? current + endValue : endValue;
  startRotation = Quaternion::Euler(startEuler);
  endValue = current;
  // Added-angle modes have no end angles of their own, so a from-rotation goes the plain way.
  if (mode != RotateMode::Fast) mode = RotateMode::FastBeyond360;
  fromApplied = true;
  setter(startRotation);
}

void RotationTweener::Reset() {
  TweenCore::Reset();
  getter = nullptr;
  setter = nullptr;
  endValue = startEuler = changeEuler = Vector3();
  startRotation = Quaternion::identity();
  mode = RotateMode::Fast;
}

}  // namespace engine::detail
