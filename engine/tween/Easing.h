#pragma once

#include "engine/tween/Ease.h"

namespace engine {

// The closed forms behind the named eases.
//
// `overshootOrAmplitude` is the overshoot of the Back eases, the amplitude of the Elastic eases
// and the number of flashes of the Flash eases (rounded, at least 1: an odd count ends on the
// end value, an even one back on the start value). `period` is the period of the Elastic eases
// (0 picks 0.3, or 0.45 for InOutElastic) and, for the Flash eases, how their strength changes
// with time, from -1 (weak at first) through 0 (even) to 1 (weakening).
class Easing {
 public:
  static constexpr float kDefaultOvershoot = 1.70158f;

  // The eased progress at t (clamped to 0..1); Unset evaluates as OutQuad.
  static float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);
};

}  // namespace engine
