/*
 * Supplies an empty sequence, so tweeners without an animation still return a valid tween.
 */
#include "character/upgrades/UpgradeableObjectTweenerBase.h"

#include "engine/tween/Tweens.h"

namespace RuzaduVaved::UpgradeSystem {

engine::Tween UpgradeableObjectTweenerBase::EmptySequence() { return engine::Tweens::Sequence(); }

}  // namespace RuzaduVaved::UpgradeSystem
