/*
 * Holds a selection and its finger directly as members, raising events only on a change of state.
 * Finger-up events reach it from enabling to disabling, which also deselects.
 */
#include "engine/gestures/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/gestures/Gestures.h"

namespace engine {

// Takes over only the base and deselectOnUp, so a copy doesn't inherit the selection, finger or
// subscription of the other.
Selectable::Selectable(const Selectable& other) : Behaviour(other), deselectOnUp(other.deselectOnUp) {}

Finger* Selectable::selectingFinger() const {
  // The uid tells whether the reusable record still follows the touch that made the selection.
  if (!finger_ || finger_->uid() != fingerUid_ || !(finger_->set() || finger_->up())) return nullptr;
  return finger_;
}

void Selectable::Select(Finger* finger) {
  finger_ = finger;
  fingerUid_ = finger ? finger->uid() : 0;
  if (selected_) return;
  selected_ = true;
  OnSelected.Raise(this);
}

void Selectable::Deselect() {
  finger_ = nullptr;
  fingerUid_ = 0;
  if (!selected_) return;
  selected_ = false;
  OnDeselected.Raise(this);
}

std::vector<Selectable*> Selectable::AllSelected() {
  std::vector<Selectable*> out = FindObjectsOfType<Selectable>(true);
  std::erase_if(out, [](Selectable* s) { return !s->isSelected(); });
  return out;
}

void Selectable::DeselectAll() {
  for (Selectable* s : AllSelected()) s->Deselect();
}

void Selectable::OnEnable() { upSubscription_ = Gestures::OnFingerUp().Subscribe(this, &Selectable::FingerUp); }

void Selectable::OnDisable() {
  upSubscription_.Reset();
  Deselect();
}

void Selectable::FingerUp(Finger* finger) {
  // Selected from code, finger_ is null and matches no lifting finger, so the selection stays.
  if (deselectOnUp && selected_ && finger_ == finger && finger->uid() == fingerUid_) Deselect();
}

}  // namespace engine
