#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"
#include "engine/tween/Vibration.h"

namespace engine::detail {

// A punch or shake: offsets from the start value along Vibration keyframes. Vector values add
// the offset; rotations turn by it as Euler degrees about the local axes. At its end it shows
// the start value exactly.
template <class T>
class VibrationTweener final : public TweenCore {
 public:
  VibrationTweener() : TweenCore(false) { ease = Ease::Linear; }

  std::function<T()> getter;
  std::function<void(T)> setter;
  std::vector<Vector3> keys;

  bool Startup() override {
    startValue_ = getter();
    return true;
  }

  bool Show(double displayed, int, GotoMode) override {
    double e = duration > 0.0 && displayed < duration ? EaseAt(displayed / duration) : 1.0;
    Vector3 offset = Vibration::Offset(keys, e);
    setter(Combine(startValue_, offset));
    return true;
  }

  void Reset() override {
    TweenCore::Reset();
    ease = Ease::Linear;
    getter = nullptr;
    setter = nullptr;
    keys.clear();
    startValue_ = T{};
  }

 private:
  T Combine(T start, Vector3 offset) const {
    if (offset.sqrMagnitude() == 0.0f) return start;
    if constexpr (std::is_same_v<T, Quaternion>) {
      return start * Quaternion::Euler(offset);
    } else {
      T v = start + offset;
      return snapping ? TweenMath<T>::Snap(v) : v;
    }
  }

  T startValue_{};
};

}  // namespace engine::detail
