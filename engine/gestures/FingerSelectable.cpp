#include "engine/gestures/FingerSelectable.h"

#include "engine/core/GameObject.h"
#include "engine/gestures/Gestures.h"

namespace engine {

FingerSelectable::FingerSelectable(const FingerSelectable& other) : Behaviour(other), deselectOnUp(other.deselectOnUp) {}

Finger* FingerSelectable::selectingFinger() const {
  if (!finger_ || finger_->uid() != fingerUid_ || !(finger_->set() || finger_->up())) return nullptr;
  return finger_;
}

void FingerSelectable::Select(Finger* finger) {
  finger_ = finger;
  fingerUid_ = finger ? finger->uid() : 0;
  if (selected_) return;
  selected_ = true;
  OnSelected.Raise(this);
}

void FingerSelectable::Deselect() {
  finger_ = nullptr;
  fingerUid_ = 0;
  if (!selected_) return;
  selected_ = false;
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

void FingerSelectable::OnEnable() { upSubscription_ = Gestures::OnFingerUp().Subscribe(this, &FingerSelectable::FingerUp); }

void FingerSelectable::OnDisable() {
  upSubscription_.Reset();
  Deselect();
}

void FingerSelectable::FingerUp(Finger* finger) {
  if (deselectOnUp && selected_ && finger_ == finger && finger->uid() == fingerUid_) Deselect();
}

}  // namespace engine
