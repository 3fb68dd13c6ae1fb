/*
 * Supplies the alpha tweens that the base class plays and the alpha the group starts with.
 */
#include "ui/panels/FadePanelExtension.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace RuzaduVaved::PanelSystem {

void FadePanelExtension::ApplyStartingValue() {
  // With the default fields the alpha starts at disappearFade, 0; without a canvas group nothing
  // is set.
  if (canvasGroup) canvasGroup->SetAlpha(isVisibleAtStart ? appearFade : disappearFade);
}

void FadePanelExtension::Appear(std::optional<float> delay, std::optional<float> duration) {
  // An explicit 0 counts as given: value_or falls back only when the optional is empty.
  Play(true, delay.value_or(AppearDelay()),
       engine::Tweens::Fade(canvasGroup.get(), appearFade, duration.value_or(AppearDuration())).SetEase(appearEase));
}

void FadePanelExtension::Disappear(std::optional<float> delay, std::optional<float> duration) {
  Play(false, delay.value_or(DisappearDelay()),
       engine::Tweens::Fade(canvasGroup.get(), disappearFade, duration.value_or(DisappearDuration()))
           .SetEase(disappearEase));
}

}  // namespace RuzaduVaved::PanelSystem
