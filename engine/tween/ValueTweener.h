/*
 * Moves a value from a start to an end, reading it through the getter and writing each step
 * through the setter. Startup fixes the start and the change, and Show and Distance then work from
 * these. SetFrom belongs before Startup, as it rewrites both ends.
 */
#pragma once

#include <functional>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"

namespace engine::detail {

// A tween of a value read and written through a getter and a setter.
template <class T>
class ValueTweener final : public TweenCore {
 public:
  using Math = TweenMath<T>;

  ValueTweener() : TweenCore(false) {}

  std::function<T()> getter;
  std::function<void(T)> setter;
  T endValue{};
  T startValue{};
  T changeValue{};

  bool Startup() override {
    // SetFrom has already made both ends absolute, so reading or adding again would shift them.
    if (!fromApplied) {
      startValue = getter();
      if (relative) endValue = Math::Add(startValue, endValue);
    }
    changeValue = Math::Sub(endValue, startValue);
    return true;
  }

  bool Show(double displayed, int loopIndex, GotoMode) override {
    double e = EasedAt(displayed);
    T value;
    if (loopType == LoopType::Incremental && loopIndex > 0) {
      // In loop 2 at an eased 0.5 the factor is 2.5, so each loop starts where the last ended.
      value = Math::At(startValue, changeValue, loopIndex + e);
    } else if (e == 1.0) {
      // Uses the stored end itself, so rounding in start plus change can't leave it slightly off.
      value = endValue;
    } else if (e == 0.0) {
      value = startValue;
    } else {
      value = Math::At(startValue, changeValue, e);
    }
    setter(snapping ? Math::Snap(value) : value);
    return true;
  }

  void SetFrom(bool fromRelative) override {
    T current = getter();
    startValue = fromRelative ? Math::Add(current, endValue) : endValue;
    endValue = current;
    fromApplied = true;
    setter(snapping ? Math::Snap(startValue) : startValue);
  }

  double Distance() const override { return Math::Length(changeValue); }

  void Reset() override {
    TweenCore::Reset();
    getter = nullptr;
    setter = nullptr;
    endValue = startValue = changeValue = T{};
  }
};

}  // namespace engine::detail
