#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

// Moves to a point in a number of parabolic hops that rise `power` above the straight line.
class JumpTweener final : public TweenCore {
 public:
  JumpTweener() : TweenCore(false) { ease = Ease::Linear; }

  std::function<Vector3()> getter;
  std::function<void(Vector3)> setter;
  Vector3 endValue;
  float power = 1.0f;
  int jumps = 1;

  bool Startup() override;
  bool Show(double displayed, int loopIndex, GotoMode mode) override;
  double Distance() const override { return (endValue - startValue_).magnitude(); }
  void Reset() override;

 private:
  Vector3 startValue_;
};

}  // namespace engine::detail
