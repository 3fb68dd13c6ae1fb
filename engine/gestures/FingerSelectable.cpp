/*
 * Keeps a selected flag together with the finger that set it, and raises an event only when the
 * flag flips. While enabled it listens for lifting fingers, and disabling ends both the
 * subscription and the selection.
 */
#include "engine/gestures/FingerSelectable.h"

#include "engine/core/GameObject.h"
#include "engine/gestures/Gestures.h"

namespace engine {

Finger* FingerSelectable::selectingFinger() const {
  // Finger records are reused for later touches, so the pointer alone proves nothing; a different
  // uid means the record now follows another touch.
  if (!run_->finger_ || run_->finger_->uid() != run_->fingerUid_ || !(run_->finger_->set() || run_->finger_->up())) return nullptr;
  return run_->finger_;
}

void FingerSelectable::Select(Finger* finger) {
  run_->finger_ = finger;
  run_->fingerUid_ = finger ? finger->uid() : 0;
  if (run_->selected_) return;
  run_->selected_ = true;
  OnSelected.Raise(this);
}

void FingerSelectable::Deselect() {
  run_->finger_ = nullptr;
  run_->fingerUid_ = 0;
  if (!run_->selected_) return;
  // Cleared before the event, so a handler that calls Deselect() again returns early instead of
  // raising twice.
  run_->selected_ = false;
  OnDeselected.Raise(this);
}

std::vector<FingerSelectable*> FingerSelectable::AllSelected() {
  std::vector<FingerSelectable*> out = FindObjectsOfType<FingerSelectable>(true);
  std::erase_if(out, [](FingerSelectable* s) { return !s->isSelected(); });
  return out;
}

void FingerSelectable::DeselectAll() {
  for (FingerSelectable* s : AllSelected()) s->Deselect();
}

void FingerSelectable::OnEnable() { run_->upSubscription_ = Gestures::OnFingerUp().Subscribe(this, &FingerSelectable::FingerUp); }

void FingerSelectable::OnDisable() {
  run_->upSubscription_.Reset();
  Deselect();
}

void FingerSelectable::FingerUp(Finger* finger) {
  if (deselectOnUp && run_->selected_ && run_->finger_ == finger && finger->uid() == run_->fingerUid_) Deselect();
}

}  // namespace engine
