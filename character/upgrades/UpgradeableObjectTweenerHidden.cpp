/*
 * Holds the item at zero scale before, during and after both transitions, without switching its
 * object off. The empty sequences only give callers a tween to work with.
 */
#include "character/upgrades/UpgradeableObjectTweenerHidden.h"

#include "engine/core/Transform.h"

namespace RuzaduVaved {

void UpgradeableObjectTweenerHidden::Init() { transform()->SetLocalScale(engine::Vector3::zero()); }

engine::Tween UpgradeableObjectTweenerHidden::Appear(float) {
  transform()->SetLocalScale(engine::Vector3::zero());
  return EmptySequence();
}

engine::Tween UpgradeableObjectTweenerHidden::Disappear(float) {
  transform()->SetLocalScale(engine::Vector3::zero());
  return EmptySequence();
}

}  // namespace RuzaduVaved
