/*
 * Supplies the size tweens that the base class plays and the size the rectangle starts at.
 */
#include "ui/panels/RectSizePanelExtension.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace RuzaduVaved::PanelSystem {

void RectSizePanelExtension::ApplyStartingValue() {
  // With the default fields the rectangle starts at 0 by 0 and Appear takes it to 512 by 512.
  float size = isActiveAtStart ? appearSize : disappearSize;
  if (rect) rect->SetSizeDelta({size, size});
}

void RectSizePanelExtension::Appear(std::optional<float> delay, std::optional<float> duration) {
  Play(true, delay.value_or(AppearDelay()),
       engine::Tweens::SizeDelta(rect.get(), {appearSize, appearSize}, duration.value_or(AppearDuration()))
           .SetEase(appearEase));
}

void RectSizePanelExtension::Disappear(std::optional<float> delay, std::optional<float> duration) {
  // No sequence ease is passed, so disappearEase shapes the tween alone.
  Play(false, delay.value_or(DisappearDelay()),
       engine::Tweens::SizeDelta(rect.get(), {disappearSize, disappearSize}, duration.value_or(DisappearDuration()))
           .SetEase(disappearEase));
}

}  // namespace RuzaduVaved::PanelSystem
