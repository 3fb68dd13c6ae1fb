/*
 * Scales the item between zero and the scale it had when Init ran. Init records that scale before
 * zeroing it; in the reverse order Appear would grow the item to nothing.
 */
#include "character/upgrades/UpgradeableObjectTweenerScale.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace RuzaduVaved {

void UpgradeableObjectTweenerScale::Init() {
  originalScale = transform()->localScale();
  transform()->SetLocalScale(engine::Vector3::zero());
}

engine::Tween UpgradeableObjectTweenerScale::Appear(float duration) {
  // Both directions share this id, so a new tween replaces a running one.
  engine::Tweens::Kill(GetInstanceID());
  return engine::Tweens::Scale(transform(), originalScale, duration).SetEase(engine::Ease::OutBack).SetId(GetInstanceID());
}

engine::Tween UpgradeableObjectTweenerScale::Disappear(float duration) {
  engine::Tweens::Kill(GetInstanceID());
  return engine::Tweens::Scale(transform(), disappearSCale, duration).SetEase(engine::Ease::OutBack).SetId(GetInstanceID());
}

}  // namespace RuzaduVaved
