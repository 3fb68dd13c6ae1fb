#pragma once

#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A rotation tween between two quaternions along the shorter arc.
class QuaternionTweener final : public TweenCore {
 public:
  QuaternionTweener() : TweenCore(false) {}

  std::function<Quaternion()> getter;
  std::function<void(Quaternion)> setter;
  // When set, gives the end rotation at the start (for look-at tweens).
  std::function<Quaternion()> endAtStart;
  Quaternion endValue;

  bool Startup() override;
  bool Show(double displayed, int loopIndex, GotoMode mode) override;
  void SetFrom(bool fromRelative) override;
  double Distance() const override { return Quaternion::Angle(startValue, endValue); }
  void Reset() override;

 private:
  Quaternion startValue;
};

}  // namespace engine::detail
