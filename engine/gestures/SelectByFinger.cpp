/*
 * Listens for finger down or tap while enabled, picks the object under the finger and moves the
 * selection to it.
 */
#include "engine/gestures/SelectByFinger.h"

#include "engine/core/GameObject.h"
#include "engine/gestures/Gestures.h"
#include "engine/gestures/FingerSelectable.h"
#include "engine/render/Camera.h"

namespace engine {

FingerSelectable* SelectByFinger::FindUnder(Vector2 screenPoint) const {
  GameObject* hit = Gestures::Pick(space, screenPoint, layerMask, camera.get());
  if (!hit) return nullptr;
  for (FingerSelectable* s : hit->GetComponentsInParent<FingerSelectable>()) {
    if (s->isActiveAndEnabled()) return s;
  }
  return nullptr;
}

void SelectByFinger::SelectUnder(Finger* finger) {
  if (!finger) return;
  // In UI space this test is skipped, because there a finger that starts over the UI is the one
  // wanted.
  if (space != PickSpace::Ui && ignoreStartedOverUi && finger->startedOverUi()) return;
  FingerSelectable* chosen = FindUnder(finger->screenPosition());
  if (!chosen && !deselectWithNothing) return;
  for (FingerSelectable* s : FingerSelectable::AllSelected()) {
    // The others are deselected before the new selection, while the chosen one is spared, so
    // choosing it again only updates its finger.
    if (s != chosen) s->Deselect();
  }
  if (chosen) chosen->Select(finger);
}

void SelectByFinger::OnCloned(const CloneMap& map) { camera = map.Remap(camera.get()); }

void SelectByFinger::OnEnable() {
  // The event is chosen here, so a change of selectOn while enabled takes effect at the next
  // enabling.
  auto& event = selectOn == SelectOn::FingerDown ? Gestures::OnFingerDown() : Gestures::OnFingerTap();
  run_->subscription_ = event.Subscribe(this, &SelectByFinger::SelectUnder);
}

void SelectByFinger::OnDisable() { run_->subscription_.Reset(); }

}  // namespace engine
