/*
 * Moves the item between a resting place, a point above it and a point below it, all worked out in
 * Init. Init has to run while the item stands at its resting place, because it records that
 * position before lifting the item away.
 */
#include "character/upgrades/UpgradeableObjectTweenerDrop.h"

#include "engine/core/Ref.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace RuzaduVaved::UpgradeSystem {

void UpgradeableObjectTweenerDrop::Init() {
  originalScale = transform()->localScale();
  originalPosition = transform()->position();
  // With a resting height of 1 and a drop of 0.25, the item starts at 1.25 and later falls away to
  // 0.75.
  appearPosition = originalPosition + engine::Vector3(0.0f, kDropHeight, 0.0f);
  disappearPosition = originalPosition + engine::Vector3(0.0f, -kDropHeight, 0.0f);
  transform()->SetPosition(appearPosition);
}

engine::Tween UpgradeableObjectTweenerDrop::Appear(float duration) {
  engine::Tweens::Kill(GetInstanceID());
  engine::Ref<engine::Transform> self(transform());
  engine::Vector3 scale = originalScale;
  return engine::Tweens::Move(transform(), originalPosition, duration, false)
      .SetEase(engine::Ease::InBack)
      .SetId(GetInstanceID())
      .OnStart([self, scale] {
        // A finished Disappear leaves the scale at zero, so without this the item would drop in
        // unseen.
        if (self) self->SetLocalScale(scale);
      });
}

engine::Tween UpgradeableObjectTweenerDrop::Disappear(float duration) {
  engine::Tweens::Kill(GetInstanceID());
  engine::Ref<engine::Transform> self(transform());
  return engine::Tweens::Move(transform(), disappearPosition, duration)
      .SetEase(engine::Ease::InBack)
      .SetId(GetInstanceID())
      .OnComplete([self] {
        if (self) self->SetLocalScale(engine::Vector3::zero());
      });
}

}  // namespace RuzaduVaved::UpgradeSystem
