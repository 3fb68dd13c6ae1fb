/*
 * Fills one star's image by tween and plays a punch on the star when the fill ends at exactly 1.
 */
#include "character/stats/Star.h"

#include "engine/core/Ref.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace RuzaduVaved {

engine::Tween Star::SetFillValue(float fill, float duration) {
  if (!fillImage) return {};
  // A full star stays full, even when a lower fill is asked for.
  if (fillImage->fillAmount() >= 1.0f) {
    fillImage->SetFillAmount(1.0f);
    return {};
  }
  fillImageTween.Kill();
  engine::Ref<Star> self(this);
  fillImageTween = engine::Tweens::FillAmount(fillImage.get(), fill, duration)
                       .SetEase(engine::Ease::Linear)
                       .SetLink(this)
                       .OnComplete([self, fill] {
                         // The exact comparison holds because the panel passes a literal 1.0f for
                         // full stars; a partial 0.5 ends without a punch.
                         if (self && fill == 1.0f) self->CompleteEffect();
                       });
  return fillImageTween;
}

void Star::CompleteEffect() {
  engine::Tweens::PunchScale(transform(), {1.0f, 1.0f, 1.0f}, kPunchDuration, 1, 1.0f).SetEase(engine::Ease::InOutBack);
}

}  // namespace RuzaduVaved
