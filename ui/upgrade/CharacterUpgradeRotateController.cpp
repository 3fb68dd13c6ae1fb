/*
 * Turns its object by the horizontal movement of any finger while the character's area is touched,
 * listening to the global finger event only while enabled.
 */
#include "ui/upgrade/CharacterUpgradeRotateController.h"

#include "engine/core/Transform.h"
#include "engine/gestures/Finger.h"
#include "engine/gestures/Gestures.h"
#include "ui/upgrade/CharacterUpgradeRenderController.h"

namespace RuzaduVaved {

void CharacterUpgradeRotateController::OnEnable() {
  engine::Gestures::OnFingerUpdate().Subscribe(this, &CharacterUpgradeRotateController::OnFingerUpdate);
}

void CharacterUpgradeRotateController::OnDisable() {
  engine::Gestures::OnFingerUpdate().Unsubscribe(this, &CharacterUpgradeRotateController::OnFingerUpdate);
}

void CharacterUpgradeRotateController::OnFingerUpdate(engine::Finger* finger) {
  if (!finger || !CharacterUpgradeRenderController::isTouching) return;
  // Turns about the down axis in proportion to the drag: a delta of 100 at 0.6 gives 60.
  transform()->Rotate(engine::Vector3::down(), finger->scaledDelta().x * rotateMultiplier);
}

}  // namespace RuzaduVaved
