/*
 * Binds an extension to its panel once, then runs its appear and disappear tweens under a single
 * id so that a new animation can replace the one in progress.
 */
#include "ui/panels/BasePanelExtension.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/IPanel.h"

namespace RuzaduVaved::PanelSystem {

void BasePanelExtension::Initialize(IPanel* iPanel) {
  if (isInitialized) return;
  if (!iPanel) iPanel = GetComponentInParent<IPanel>(true);
  panel = iPanel;
  canvasGroup = GetComponent<engine::CanvasGroup>();
  rect = rectTransform();
  // Must follow the lookups above, since overrides write through canvasGroup or rect.
  ApplyStartingValue();
  isInitialized = true;
}

void BasePanelExtension::KillTweens() const { engine::Tweens::Kill(engine::TweenId(InstanceID())); }

void BasePanelExtension::Play(bool appearance, float delay, engine::Tween tween, engine::Ease sequenceEase) {
  KillTweens();
  (appearance ? isAppearing : isDisappearing) = true;
  engine::Sequence sequence = engine::Tweens::Sequence();
  sequence.SetId(InstanceID()).SetTarget(this).SetDelay(delay);
  if (sequenceEase != engine::Ease::Unset) sequence.SetEase(sequenceEase);
  tween.SetId(InstanceID());
  sequence.Append(tween);
  // Appended after the tween, so a delay of 0.5 and a tween of 0.25 clear the flag at 0.75 s; a
  // killed sequence never gets here.
  sequence.AppendCallback([this, appearance] { (appearance ? isAppearing : isDisappearing) = false; });
}

}  // namespace RuzaduVaved::PanelSystem
