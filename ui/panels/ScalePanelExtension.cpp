/*
 * Supplies the scale tweens that the base class plays and the scale the rectangle starts with.
 */
#include "ui/panels/ScalePanelExtension.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace RuzaduVaved::PanelSystem {

void ScalePanelExtension::ApplyStartingValue() {
  if (rect) rect->SetLocalScale(isVisibleAtStart ? appearScale : disappearScale);
}

void ScalePanelExtension::Appear(std::optional<float> delay, std::optional<float> duration) {
  Play(true, delay.value_or(AppearDelay()),
       engine::Tweens::Scale(rect.get(), appearScale, duration.value_or(AppearDuration())).SetEase(appearEase));
}

void ScalePanelExtension::Disappear(std::optional<float> delay, std::optional<float> duration) {
  // disappearEase goes to Play as the sequence's ease, not onto the tween as in Appear; with
  // Ease::Unset, Play would leave the sequence's ease alone.
  Play(false, delay.value_or(DisappearDelay()),
       engine::Tweens::Scale(rect.get(), disappearScale, duration.value_or(DisappearDuration())), disappearEase);
}

}  // namespace RuzaduVaved::PanelSystem
