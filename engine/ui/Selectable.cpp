/*
 * Boils pointer, selection and interactability flags down to one state and shows it as a tint or a
 * scale. The event handlers only set a flag and call EvaluateAndTransition, which picks the state
 * and hands it to the virtual DoStateTransition. What the canvas groups allow is cached and must
 * be refreshed when the groups or the parent change. Changes of settings show at once, while
 * changes of state may fade.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Selectable::OnCloned(const CloneMap& map) {
  targetGraphic_ = map.Remap(targetGraphic_.get());
}

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  // Stored before the selection is dropped, so a transition run during the deselect already sees
  // the disabled state.
  interactable_ = value;
  if (!value && run_->hasSelection_) {
    // Clears the selection only if it is still this object, leaving another object's selection
    // alone.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) {
      es->SetSelectedGameObject(nullptr);
    }
  }
  EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && run_->groupsAllow_; }

void Selectable::SetTransition(Transition value) {
  transition_ = value;
  // Shown at once, since the state is the same and only its look has changed.
  EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& value) {
  colors_ = value;
  EvaluateAndTransition(true);
}

void Selectable::SetScales(const ScaleBlock& value) {
  scales_ = value;
  EvaluateAndTransition(true);
}

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = targetGraphic_.get()) return g;
  return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic;
  EvaluateAndTransition(true);
}

Transform* Selectable::scaleTarget() const {
  if (Graphic* g = targetGraphic()) return g->transform();
  return transform();
}

// The first match wins. A widget released with the pointer still over it shows Selected, not
// Highlighted, as long as it holds the selection.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (run_->pointerDown_) return SelectionState::Pressed;
  if (run_->hasSelection_) return SelectionState::Selected;
  if (run_->pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // Does nothing while the event system is in the middle of changing the selection, so handlers
  // cannot start a nested change.
  if (!es || es->alreadySelecting()) return;
  es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
  // Recorded even when not interactable, so the right state shows as soon as it becomes
  // interactable again.
  run_->pointerInside_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  run_->pointerInside_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // A disabled widget does not take the selection, but the press is still recorded below.
  if (IsInteractable()) {
    if (EventSystem* es = eventData.eventSystem(); es && !es->alreadySelecting()) es->SetSelectedGameObject(gameObject());
  }
  run_->pointerDown_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  run_->pointerDown_ = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
  run_->hasSelection_ = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
  run_->hasSelection_ = false;
  EvaluateAndTransition();
}

void Selectable::OnEnable() {
  // Read again on enabling, before the state is chosen, because the cached answer may date from
  // before it was disabled.
  run_->groupsAllow_ = CanvasGroup::InheritedInteractable(transform());
  EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
  // The flags are cleared so that the next enable does not begin highlighted or pressed.
  run_->pointerInside_ = false;
  run_->pointerDown_ = false;
  run_->hasSelection_ = false;
  run_->scaleTween_.Kill();
  // Called directly because EvaluateAndTransition returns early for a widget that is not active.
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnDestroy() {
  run_->scaleTween_.Kill();
  UIBehaviour::OnDestroy();
}

void Selectable::OnCanvasGroupChanged() {
  bool allow = CanvasGroup::InheritedInteractable(transform());
  // An unchanged answer stops here, so the fade is not started again for nothing.
  if (allow == run_->groupsAllow_) return;
  run_->groupsAllow_ = allow;
  EvaluateAndTransition();
}

// A new parent can put other canvas groups above the widget.
void Selectable::OnTransformParentChanged() { OnCanvasGroupChanged(); }

void Selectable::EvaluateAndTransition(bool instant) {
  if (!isActiveAndEnabled()) return;
  DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  // An inactive object takes its final look straight away instead of starting a fade.
  if (!gameObject() || !gameObject()->activeInHierarchy()) instant = true;
  switch (transition_) {
    case Transition::None:
      return;
    case Transition::ColorTint: {
      Graphic* g = targetGraphic();
      if (!g) return;
      Color c;
      switch (state) {
        case SelectionState::Normal: c = colors_.normalColor; break;
        case SelectionState::Highlighted: c = colors_.highlightedColor; break;
        case SelectionState::Pressed: c = colors_.pressedColor; break;
        case SelectionState::Selected: c = colors_.selectedColor; break;
        case SelectionState::Disabled: c = colors_.disabledColor; break;
      }
      g->CrossFadeColor(c * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true, true);
      return;
    }
    case Transition::Scale: {
      Transform* t = scaleTarget();
      if (!t) return;
      float s = scales_.normalScale;
      switch (state) {
        case SelectionState::Normal: s = scales_.normalScale; break;
        case SelectionState::Highlighted: s = scales_.highlightedScale; break;
        case SelectionState::Pressed: s = scales_.pressedScale; break;
        case SelectionState::Selected: s = scales_.selectedScale; break;
        case SelectionState::Disabled: s = scales_.disabledScale; break;
      }
      // Two tweens must not drive the same scale. The new one sets out from wherever the old one
      // had got to, so a quick press and release does not jump.
      run_->scaleTween_.Kill();
      if (instant || scales_.duration <= 0.0f) {
        t->SetLocalScale({s, s, s});
      } else {
        run_->scaleTween_ = Tweens::Scale(t, s, scales_.duration).SetUpdate(true).SetLink(this);
      }
      return;
    }
  }
}

}  // namespace engine
