/*
 * Expands and collapses a strip with an arrow turn and a resize, and collapses it again after a
 * wait. Open and Close each do nothing when the state already fits; otherwise they set it,
 * animate, redraw and start or stop the wait. The state event comes from clicks alone, not from
 * Open, Close or the timed close.
 */
#include "ui/buttons/ToggleSettingsButton.h"

#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace RuzaduVaved {

void ToggleSettingsButton::OnCloned(const engine::CloneMap& map) {
  BaseToggleButton::OnCloned(map);
  iconTransform = map.Remap(iconTransform.get());
  parentTransform = map.Remap(parentTransform.get());
}

void ToggleSettingsButton::OnPointerClick(engine::PointerEventData&) {
  if (ToggleState()) {
    Close();
  } else {
    Open();
  }
  // The state has already changed, so the sound is that of the new state. OnToggle is not called,
  // as it would flip the state back.
  ClickSteps();
  RaiseStateEvent();
  UpdateButton();
}

void ToggleSettingsButton::Open() {
  if (ToggleState()) return;
  ToggleState(true);
  Animate(-180.0f, maxSize);
  UpdateButton();
  autoClose.Stop();
  autoClose = engine::Run(this, AutoClose());
}

void ToggleSettingsButton::Close() {
  if (!ToggleState()) return;
  ToggleState(false);
  Animate(180.0f, minSize);
  UpdateButton();
  autoClose.Stop();
}

void ToggleSettingsButton::Animate(float turn, engine::Vector2 size) {
  engine::TweenId id = engine::TweenId::Of(this, "_settingsstrip");
  // The turn is added to the current angle, so the running one is completed first: -180 + 180 ends
  // at 0, while one cut at -90 would end at 90.
  engine::Tweens::Kill(id, true);
  if (iconTransform) {
    engine::Tweens::LocalRotate(iconTransform.get(), {0.0f, 0.0f, turn}, animDuration, engine::RotateMode::LocalAxisAdd)
        .SetId(id);
  }
  if (parentTransform) engine::Tweens::SizeDelta(parentTransform.get(), size, animDuration, true).SetId(id);
}

engine::Task<> ToggleSettingsButton::AutoClose() {
  co_await engine::Delay(autoCloseWaitTime);
  Close();
}

}  // namespace RuzaduVaved
