/*
 * Shows and hides the item by activating its game object during the call itself, before the empty
 * sequence is returned. Init leaves it switched off until Appear.
 */
#include "character/upgrades/UpgradeableObjectTweenerInstant.h"

#include "engine/core/GameObject.h"

namespace RuzaduVaved {

void UpgradeableObjectTweenerInstant::Init() { gameObject()->SetActive(false); }

engine::Tween UpgradeableObjectTweenerInstant::Appear(float) {
  gameObject()->SetActive(true);
  return EmptySequence();
}

engine::Tween UpgradeableObjectTweenerInstant::Disappear(float) {
  gameObject()->SetActive(false);
  return EmptySequence();
}

}  // namespace RuzaduVaved
