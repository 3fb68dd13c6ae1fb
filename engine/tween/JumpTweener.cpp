/*
 * Moves a value along a straight line with hops on top: Startup fixes the start and target, then
 * Show computes each position from the eased progress.
 */
#include "engine/tween/JumpTweener.h"

#include <cmath>

#include "engine/tween/TweenMath.h"

namespace engine::detail {

bool JumpTweener::Startup() {
  startValue_ = getter();
  if (relative) endValue = startValue_ + endValue;
  if (jumps < 1) jumps = 1;
  return true;
}

bool JumpTweener::Show(double displayed, int loopIndex, GotoMode) {
  double e = EasedAt(displayed);
  Vector3 change = endValue - startValue_;
  Vector3 p;
  // Lands on the exact target, free of rounding.
  if (e == 1.0 && !(loopType == LoopType::Incremental && loopIndex > 0)) {
    p = endValue;
  } else {
    // Incremental loops continue onward: loop 2 at e = 0.5 gives k = 2.5.
    double k = loopType == LoopType::Incremental ? loopIndex + e : e;
    p = TweenMath<Vector3>::At(startValue_, change, k);
    double hops = e * jumps;
    double frac = hops - std::floor(hops);
    // Peaks at power when frac is 0.5 and is 0 at each landing.
    p.y += static_cast<float>(power * 4.0 * frac * (1.0 - frac));
  }
  setter(snapping ? TweenMath<Vector3>::Snap(p) : p);
  return true;
}

void JumpTweener::Reset() {
  TweenCore::Reset();
  ease = Ease::Linear;
  getter = nullptr;
  setter = nullptr;
  endValue = startValue_ = Vector3();
  power = 1.0f;
  jumps = 1;
}

}  // namespace engine::detail
