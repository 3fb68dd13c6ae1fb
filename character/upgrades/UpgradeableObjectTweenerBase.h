#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace RuzaduVaved::UpgradeSystem {

// How an item template comes in and goes away. The item's handler runs Init once, right after
// it is made, and asks for the tweens; a kind with nothing to animate gives an empty sequence,
// which completes at its first update.
class UpgradeableObjectTweenerBase : public engine::Behaviour {
 public:
  virtual void Init() = 0;
  virtual engine::Tween Appear(float duration) = 0;
  virtual engine::Tween Disappear(float duration) = 0;

 protected:
  static engine::Tween EmptySequence();
};

}  // namespace RuzaduVaved::UpgradeSystem
