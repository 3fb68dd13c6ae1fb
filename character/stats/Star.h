#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace RuzaduVaved {

// One star of the muscle-mass panel: a filled image that fills up and punches when full.
class Star : public engine::Behaviour {
 public:
  static constexpr float kPunchDuration = 0.45f;

  // Editor data.
  engine::Ref<engine::Image> fillImage;

  engine::Tween fillImageTween;

  // A full star is set to 1 at once and gives no tween; otherwise the fill tweens linearly to
  // `fill` and a star that ends exactly full punches.
  engine::Tween SetFillValue(float fill, float duration);
  void CompleteEffect();
};

}  // namespace RuzaduVaved
