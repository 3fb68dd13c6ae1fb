#pragma once

#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A rotation tween to Euler angles (degrees), in one of the rotate modes.
class RotationTweener final : public TweenCore {
 public:
  RotationTweener() : TweenCore(false) {}

  std::function<Quaternion()> getter;
  std::function<void(Quaternion)> setter;
  Vector3 endValue;
  RotateMode mode = RotateMode::Fast;

  bool Startup() override;
  bool Show(double displayed, int loopIndex, GotoMode mode) override;
  void SetFrom(bool fromRelative) override;
  double Distance() const override { return changeEuler.magnitude(); }
  void Reset() override;

 private:
  Quaternion RotationAt(double k) const;

  Quaternion startRotation;
  Vector3 startEuler;
  Vector3 changeEuler;
};

}  // namespace engine::detail
